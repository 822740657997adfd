/*
 * Caches glyph bitmaps in texture pages, keyed by code point, pixel size and outline. A lookup
 * that misses renders the glyph, thickens it if asked, and packs it into the last page in rows
 * from left to right. Pages and entries are dropped together, and only at the first call in a
 * frame, so glyphs handed out within a frame stay valid through it.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
/// Clear pixels around each glyph, so that filtering fades its edge and picks up no neighbour.
constexpr int kMargin = 1;
constexpr float kOutlineStepsPerPixel = 4.0f;
constexpr float kThickestOutline = 24.0f;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codePoint, int pixelSize, float outline) {
    StartAfreshIfDue();

    // Outlines are rounded to quarter pixels so that similar ones share a glyph: 1.3 becomes 5
    // steps, or 1.25 pixels. The cap of 24 pixels gives 96 steps, which fits the key's low 8 bits.
    auto outlineSteps =
        static_cast<std::uint8_t>(std::floor(std::min(outline, kThickestOutline) * kOutlineStepsPerPixel + 0.5f));
    std::uint64_t key = std::uint64_t{codePoint} << 32 | pixelSize << 8 | outlineSteps;
    if (auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    GlyphBitmap bitmap = Global<Font>().Render(codePoint, pixelSize);
    if (outlineSteps > 0) bitmap = bitmap.Thickened(outlineSteps / kOutlineStepsPerPixel);
    // Blanks are stored too, so they are not rendered again.
    return _glyphs[key] = Store(bitmap);
}

std::uint64_t GlyphAtlas::Generation() {
    StartAfreshIfDue();
    return _generation;
}

void GlyphAtlas::StartAfreshIfDue() {
    // The exchange must come first: it notes the frame even while there are few pages, or a fifth
    // page could trigger the reset in mid-frame.
    if (std::exchange(_lastFrame, Time::Frame()) != Time::Frame() && _pages.size() > kPagesKept) {
        _glyphs.clear();
        _pages.clear();
        _generation = NextGeneration();
    }
}

std::uint64_t GlyphAtlas::NextGeneration() {
    // Counted across atlases, as a new one starts where the one before it was reset.
    static std::uint64_t last = 0;
    return ++last;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    PixelRect place = Reserve(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);

    std::vector<std::uint8_t> rgba;
    for (std::uint8_t coverage : bitmap.coverage) rgba.insert(rgba.end(), {255, 255, 255, coverage});
    // Glyphs keep this address, which a deque leaves valid when pages are added at its end.
    Texture& page = _pages.back();
    page.Write({place.x + kMargin, place.y + kMargin, bitmap.width, bitmap.height}, rgba);

    Vec2 lowerLeft(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
    return {&page, page.UvOf(place), {lowerLeft, lowerLeft + Vec2(place.width, place.height)}};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // The shelf's width is how much of the row is used. At 1000 of 1024, a glyph 40 wide starts a
    // new row below the tallest one so far.
    if (_shelf.width + width > kPageSize) _shelf = {.y = _shelf.y + _shelf.height};
    if (_pages.empty() || _shelf.y + height > kPageSize) {
        _pages.emplace_back(kPageSize, kPageSize);
        _shelf = {};
    }
    PixelRect place{_shelf.width, _shelf.y, width, height};
    _shelf.width += width;
    _shelf.height = std::max(_shelf.height, height);
    return place;
}

}  // namespace engine
