#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// Its top left corner, in pixels right of and above the pen on the baseline.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    /// The same shape, thicker by `radius` pixels all round.
    GlyphBitmap Thickened(float radius) const;
};

/// The game's one typeface, as a `Global`. It needs no display. Throws `Error` when its file is missing.
class Font {
public:
    Font();
    ~Font();

    /// How far a glyph moves the pen, as a share of the font size; nothing when there is no such glyph.
    std::optional<float> Advance(char32_t codePoint);
    /// Cut to its ink, so empty for a blank.
    GlyphBitmap Render(char32_t codePoint, int pixelSize);

private:
    class Face;

    std::unique_ptr<Face> _measuring;
    std::unique_ptr<Face> _rendering;
    std::unordered_map<char32_t, std::optional<float>> _advances;
};

}  // namespace engine
