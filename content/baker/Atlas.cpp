/*
 * Renders a family's pictures and packs them, tallest first, each on the earliest page that has
 * room. Placement works on rectangles alone. The page bitmaps are created after it, cropped to the
 * extent in use, and then receive the pixels while the index entries are built in picture order. A
 * placement holds a page number, which indexes the list of spaces and the list of page bitmaps
 * alike, so both must keep the same order.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>

#include "Bitmap.h"

namespace bake {
namespace {

constexpr int kPageSize = 2048;
// This margin goes on each side, so two neighbours on a page have 8 pixels between their own
// pixels.
constexpr int kPadding = 4;

struct Rect {
    int x, y, width, height;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    // The right and bottom edges are exclusive: rectangles that merely touch do not overlap.
    bool Overlaps(const Rect& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
    bool Contains(const Rect& o) const {
        return x <= o.x && y <= o.y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
};

/// Hands out room on one page. It keeps every largest free rectangle, overlapping as they may, so
/// small pictures fill the gaps that large ones leave.
class PageSpace {
public:
    PageSpace(int width, int height) : _free{{0, 0, width, height}} {}

    int UsedWidth() const { return _usedWidth; }
    int UsedHeight() const { return _usedHeight; }

    /// The topmost, then leftmost, place that fits.
    std::optional<Rect> Take(int width, int height) {
        std::optional<Rect> best;
        for (const Rect& free : _free) {
            const bool fits = width <= free.width && height <= free.height;
            // Without a strict comparison, a later candidate at the same spot would replace the
            // earlier one.
            if (fits && (!best || std::tie(free.y, free.x) < std::tie(best->y, best->x)))
                best = {free.x, free.y, width, height};
        }
        if (best) Occupy(*best);
        return best;
    }

private:
    // Cuts the taken area out of each free rectangle that it overlaps, leaving up to four strips
    // of full height or full width. Taking 108×58 at the corner of an empty 2048×2048 page leaves
    // 1940×2048 to the right and 2048×1990 below, which share a corner. The strips left of it and
    // above it have no area and are dropped.
    void Occupy(const Rect& taken) {
        std::vector<Rect> pieces;
        for (const Rect& free : _free) {
            if (!free.Overlaps(taken)) continue;
            pieces.push_back({free.x, free.y, taken.x - free.x, free.height});
            pieces.push_back({free.x, free.y, free.width, taken.y - free.y});
            pieces.push_back({taken.Right(), free.y, free.Right() - taken.Right(), free.height});
            pieces.push_back({free.x, taken.Bottom(), free.width, free.Bottom() - taken.Bottom()});
        }
        std::erase_if(_free, [&](const Rect& free) { return free.Overlaps(taken); });
        for (const Rect& piece : pieces) {
            if (piece.width <= 0 || piece.height <= 0) continue;
            // Contains holds for equal rectangles too, so a duplicate piece is dropped here.
            // Together with the next line this keeps every free rectangle from lying within
            // another.
            if (std::ranges::any_of(_free, [&](const Rect& free) { return free.Contains(piece); })) continue;
            std::erase_if(_free, [&](const Rect& free) { return piece.Contains(free); });
            _free.push_back(piece);
        }
        _usedWidth = std::max(_usedWidth, taken.Right());
        _usedHeight = std::max(_usedHeight, taken.Bottom());
    }

    std::vector<Rect> _free;
    int _usedWidth = 0;
    int _usedHeight = 0;
};

struct Placement {
    size_t page;
    /// The picture's padded rectangle. A silhouette stands to its right, padded alike.
    Rect padded;

    Rect SilhouettePadded() const { return {padded.Right(), padded.y, padded.width, padded.height}; }
};

/// Keeps a picture and its silhouette side by side, so that both are on one page.
Placement Place(std::vector<PageSpace>& spaces, const Bitmap& bitmap, bool withSilhouette) {
    // A 100×50 picture takes 108×58, or 216×58 with its silhouette, whose padded rectangle then
    // starts 108 pixels further right.
    const int width = bitmap.Width() + 2 * kPadding;
    const int height = bitmap.Height() + 2 * kPadding;
    const int takenWidth = withSilhouette ? 2 * width : width;
    const auto placed = [&](size_t page, const Rect& taken) {
        return Placement{page, {taken.x, taken.y, width, height}};
    };
    for (size_t page = 0; page < spaces.size(); ++page)
        if (const auto rect = spaces[page].Take(takenWidth, height)) return placed(page, *rect);

    // A picture too large for a normal page gets one of exactly its own size, which it fills, so
    // nothing else lands there. Either way the new page has room, and the result of Take below can
    // be dereferenced unchecked.
    const bool isOversized = std::max(takenWidth, height) > kPageSize;
    spaces.push_back(isOversized ? PageSpace(takenWidth, height) : PageSpace(kPageSize, kPageSize));
    return placed(spaces.size() - 1, *spaces.back().Take(takenWidth, height));
}

/// The padding repeats the picture's edge, so that tiles and slices meet without a seam.
void Paste(const Bitmap& bitmap, const Rect& padded, Bitmap& page) {
    const Canvas canvas = page.Draw();
    // The picture's own pixels start inside the padding. The extend mode belongs to the current
    // source, so it can be set only after this call, and the rectangle limits how far the repeated
    // edge reaches.
    cairo_set_source_surface(canvas.get(), bitmap.Pixels(), padded.x + kPadding, padded.y + kPadding);
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas.get(), padded.x, padded.y, padded.width, padded.height);
    cairo_fill(canvas.get());
}

using Json = nlohmann::ordered_json;

/// The picture's entry in the index. A silhouette is pasted on its page here too.
Json Describe(const std::string& family, const Picture& picture, const Bitmap& bitmap, const Placement& placement,
              Bitmap& page) {
    // The index gives rectangles without padding: a picture padded from 0, 0 is listed at 4, 4.
    const auto pixels = [&](const Rect& padded) {
        return Json{padded.x + kPadding, padded.y + kPadding, bitmap.Width(), bitmap.Height()};
    };
    Paste(bitmap, placement.padded, page);
    Json entry{{"id", family + "/" + picture.Id()},
               {"name", picture.name},
               {"labels", picture.labels},
               {"page", placement.page},
               {"rect", pixels(placement.padded)},
               {"size", {picture.width, picture.height}},
               {"pivot", {picture.PivotX(), picture.PivotY()}},
               {"border", picture.border}};
    if (picture.hasSilhouette) {
        Paste(bitmap.Silhouette(), placement.SilhouettePadded(), page);
        entry["silhouette"] = pixels(placement.SilhouettePadded());
    }
    return entry;
}

}  // namespace

void WriteAtlas(const Family& family, const std::filesystem::path& folder) {
    const std::vector<Picture>& pictures = family.Pictures();
    const std::vector<Bitmap> bitmaps = RenderPictures(family);

    // Indices are sorted instead of bitmaps, so that bitmaps, pictures and placements still match
    // by position. The stable sort keeps pictures of equal height in source order.
    std::vector<size_t> tallestFirst(bitmaps.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return bitmaps[i].Height(); });
    std::vector<PageSpace> spaces;
    std::vector<Placement> placements(bitmaps.size());
    for (size_t i : tallestFirst) placements[i] = Place(spaces, bitmaps[i], pictures[i].hasSilhouette);

    Json index{{"pages", Json::array()}, {"pictures", Json::array()}};
    std::vector<Bitmap> pages;
    // This has to wait until everything is placed, as the used extent of a page can grow with each
    // picture. The count of pages made so far is the number of the next one, so the file name is
    // taken before the bitmap is added.
    for (const PageSpace& space : spaces) {
        index["pages"].push_back(
            {{"file", PageFileName(family.Name(), pages.size())}, {"size", {space.UsedWidth(), space.UsedHeight()}}});
        pages.emplace_back(space.UsedWidth(), space.UsedHeight());
    }
    for (size_t i = 0; i < bitmaps.size(); ++i)
        index["pictures"].push_back(
            Describe(family.Name(), pictures[i], bitmaps[i], placements[i], pages[placements[i].page]));

    // The build watches the index, so it is written last: an interrupted run is then repeated.
    SavePages(pages, folder, family.Name());
    const auto file = folder / (family.Name() + ".json");
    // The flush in std::endl brings a failed write to light while the stream can still be tested.
    // Without it the error could surface in the destructor, where it would go unnoticed.
    if (!(std::ofstream(file) << index << std::endl)) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace bake
