#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/draw/Texture.h"
#include "engine/ui/text/Font.h"

namespace engine {

/// The glyphs that have been drawn lately, in white, as a `Global`. When it has grown too large it
/// starts afresh with the next frame, so a glyph is only good until then.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 192;
    static constexpr std::size_t kPagesKept = 4;

    struct Glyph {
        /// Null for a blank.
        const Texture* page = nullptr;
        Rect uv;
        /// In pixels from the pen on the baseline.
        Rect rect;
    };

    /// With an `outline`, in pixels, it is the thicker shape that goes behind the glyph.
    const Glyph& Get(char32_t codePoint, int pixelSize, float outline);
    std::size_t PageCount() const { return _pages.size(); }
    /// Changes whenever the glyphs handed out before are no longer good, in this atlas or in one
    /// that replaced it, so that what was made of them can be kept until then. It starts afresh first
    /// where `Get` would have.
    std::uint64_t Generation();

private:
    void StartAfreshIfDue();
    Glyph Store(const GlyphBitmap& bitmap);
    PixelRect Reserve(int width, int height);

    std::deque<Texture> _pages;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    /// The row of the last page that is being filled, and how far.
    PixelRect _shelf;
    std::uint64_t _lastFrame = 0;
    std::uint64_t _generation = NextGeneration();

    static std::uint64_t NextGeneration();
};

}  // namespace engine
