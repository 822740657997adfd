/*
 * Measures and draws single glyphs with SDL_ttf. Two faces are opened on the same font file: an
 * unhinted one that stays at one size, whose advances are cached as shares of that size, and a
 * lightly hinted one that is set to the wanted pixel size for each bitmap. Bitmaps are cut to
 * their covered pixels and can then be thickened for an outline.
 */
#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"

namespace engine {

namespace {

constexpr const char* kFile = "fonts/NanumSquareRoundB.ttf";
/// The library measures in whole pixels; at this size that is exact enough to scale to any other.
constexpr int kMeasuringSize = 1000;
constexpr int kFullCoverage = 255;

// The pitch counts bytes, so the row is found before the pointer is read as 32-bit pixels.
std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

// SDL_UnionRect ignores an empty rectangle, so the first covered pixel replaces the zero start. A
// clear surface gives width and height 0.
SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            SDL_Rect pixel{x, y, 1, 1};
            if (CoverageAt(surface, x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

}  // namespace

// Stamps the shape at each offset within the margin. With radius 1.5 the margin is 2, so 10x12
// pixels become 14x16. A full pixel stays full one step sideways (reach 127) and gives 128 two
// steps away (reach -127).
GlyphBitmap GlyphBitmap::Thickened(float radius) const {
    if (coverage.empty()) return {};
    int margin = static_cast<int>(std::ceil(radius));
    GlyphBitmap thick{width + 2 * margin, height + 2 * margin, left - margin, top + margin};
    thick.coverage.resize(static_cast<std::size_t>(thick.width) * thick.height);

    // A pixel that is partly covered reaches that part of a pixel further, which keeps the edge smooth.
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            int reach = static_cast<int>((radius - std::hypot(dx, dy)) * kFullCoverage);
            if (reach <= -kFullCoverage) continue;
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* from = &coverage[static_cast<std::size_t>(y) * width];
                std::uint8_t* to =
                    &thick.coverage[static_cast<std::size_t>(y + margin + dy) * thick.width + margin + dx];
                // A clear pixel must not spread, as a positive reach alone would give it coverage.
                // The larger value wins, so overlapping stamps do not add up.
                for (int x = 0; x < width; ++x)
                    if (from[x] > 0 && from[x] + reach > to[x]) to[x] = std::min(from[x] + reach, kFullCoverage);
            }
        }
    }
    return thick;
}

class Font::Face {
public:
    Face(int size, int hinting) : _size(size) {
        if (TTF_Init() != 0) throw Error(std::string("cannot start the font library: ") + TTF_GetError());
        _font = TTF_OpenFont((AssetFolder() / kFile).c_str(), size);
        // The destructor does not run when a constructor throws, so the library is shut down here,
        // after its error text has been copied.
        if (!_font) {
            std::string reason = TTF_GetError();
            TTF_Quit();
            throw Error(std::string("cannot open ") + kFile + ": " + reason);
        }
        TTF_SetFontHinting(_font, hinting);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    // The size stays set on the shared font until the next call, so each use has to ask for its
    // own.
    TTF_Font* AtSize(int size) {
        if (size != _size) TTF_SetFontSize(_font, _size = size);
        return _font;
    }

private:
    TTF_Font* _font = nullptr;
    int _size;
};

Font::Font()
    : _measuring(std::make_unique<Face>(kMeasuringSize, TTF_HINTING_NONE)),
      _rendering(std::make_unique<Face>(kMeasuringSize, TTF_HINTING_LIGHT)) {}

Font::~Font() = default;

std::optional<float> Font::Advance(char32_t codePoint) {
    // The new entry starts out empty, which is also the lasting answer for a missing glyph. An
    // advance of 920 at size 1000 is kept as 0.92.
    auto [entry, isNew] = _advances.try_emplace(codePoint);
    if (!isNew) return entry->second;

    TTF_Font* font = _measuring->AtSize(kMeasuringSize);
    int left = 0, right = 0, advance = 0;
    bool isListed = TTF_GlyphIsProvided32(font, codePoint) &&
                    TTF_GlyphMetrics32(font, codePoint, &left, &right, nullptr, nullptr, &advance) == 0;
    // The typeface lists rare syllables for which it has no shape.
    if (isListed && (right > left || codePoint == ' ')) entry->second = static_cast<float>(advance) / kMeasuringSize;
    return entry->second;
}

GlyphBitmap Font::Render(char32_t codePoint, int pixelSize) {
    TTF_Font* font = _rendering->AtSize(pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, codePoint, &left, nullptr, nullptr, &top, nullptr);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface begins at the pen and the ascent, or earlier where the glyph sticks out beyond them.
    SDL_Rect ink = InkOf(*surface);
    // Taking the ink's offset from the surface's corner leads back to the pen: with an ascent of
    // 80 and ink from row 10, the top is 70.
    GlyphBitmap bitmap{ink.w, ink.h, std::min(left, 0) + ink.x, std::max(top, TTF_FontAscent(font)) - ink.y};
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) bitmap.coverage.push_back(CoverageAt(*surface, ink.x + x, ink.y + y));
    return bitmap;
}

}  // namespace engine
