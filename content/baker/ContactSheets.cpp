/*
 * Renders a family's pictures, flows them into rows and pages, and draws each with a frame, two
 * caption lines and two pivot ticks. The layout fixes every position first, measuring captions
 * with the same font that later draws them. Drawing then reads the finished cells, and the pages
 * are saved under the family's name.
 */
#include "ContactSheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Bitmap.h"

namespace bake {
namespace {

constexpr int kPageSize = 1100;
constexpr int kGap = 14;
// The longest side fits a fresh page together with its surroundings: 14 + 1020 + 34 + 14 = 1082 of
// 1100 pixels in height.
constexpr int kLargestPicture = 1020;
constexpr int kLineHeight = 14;
// The second baseline lies 30 pixels below the picture, which leaves 4 for descenders.
constexpr int kCaptionHeight = 2 * kLineHeight + 6;
constexpr double kFontSize = 12;
constexpr double kTickLength = 5;

// The pointers are borrowed: the family and the rendered bitmaps must outlive the cells.
struct Cell {
    const Picture* picture;
    const Bitmap* bitmap;
    double zoom;
    int x = 0, y = 0;

    // Rounded up, so that the frame covers a partly filled last pixel.
    int Width() const { return int(std::ceil(bitmap->Width() * zoom)); }
    int Height() const { return int(std::ceil(bitmap->Height() * zoom)); }
    std::string Details() const {
        return fmt::format("{}×{}{}", picture->width, picture->height,
                           zoom < 1 ? fmt::format(" (shown at {:.0f}%)", zoom * 100) : "");
    }
};

void UseCaptionFont(cairo_t* canvas) {
    cairo_select_font_face(canvas, "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas, kFontSize);
}

int TextWidth(const std::string& text) {
    // The temporary bitmap goes at the end of this statement, but the cairo context holds its own
    // reference to the surface.
    const Canvas canvas = Bitmap(1, 1).Draw();
    UseCaptionFont(canvas.get());
    cairo_text_extents_t extents;
    cairo_text_extents(canvas.get(), text.c_str(), &extents);
    return int(std::ceil(extents.x_advance));
}

/// Sets the pictures in rows like words in a text; the result has the cells of each page.
std::vector<std::vector<Cell>> LayOut(const Family& family, const std::vector<Bitmap>& bitmaps) {
    // There is a page from the start, so a family without pictures still yields one, 14 pixels
    // high.
    std::vector<std::vector<Cell>> pages(1);
    int x = kGap, y = kGap, rowHeight = 0;
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const double longestSide = std::max(bitmaps[i].Width(), bitmaps[i].Height());
        // Pictures are shrunk but never enlarged: 2040×1000 pixels get a zoom of 0.5 and a cell of
        // 1020×500.
        Cell cell{&family.Pictures()[i], &bitmaps[i], std::min(1.0, kLargestPicture / longestSide)};
        const int width = std::max({cell.Width(), TextWidth(cell.picture->Id()), TextWidth(cell.Details())}) + kGap;
        const int height = cell.Height() + kCaptionHeight + kGap;
        // Width and height include the gap that follows, so passing these checks also leaves a
        // margin at the page's edge. The row check comes first because it moves y, which the page
        // check reads.
        if (x + width > kPageSize) {
            x = kGap;
            y += std::exchange(rowHeight, 0);
        }
        if (y + height > kPageSize) {
            pages.emplace_back();
            x = y = kGap;
            rowHeight = 0;
        }
        cell.x = std::exchange(x, x + width);
        cell.y = y;
        rowHeight = std::max(rowHeight, height);
        pages.back().push_back(cell);
    }
    return pages;
}

void DrawCell(cairo_t* canvas, const Cell& cell) {
    cairo_save(canvas);
    cairo_translate(canvas, cell.x, cell.y);
    // A middle tone, on which both white art and dark outlines show.
    cairo_set_source_rgb(canvas, 0.44, 0.41, 0.60);
    cairo_rectangle(canvas, 0, 0, cell.Width(), cell.Height());
    cairo_fill(canvas);

    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, 0, cell.Height() + kLineHeight + 2);
    cairo_show_text(canvas, cell.picture->Id().c_str());
    cairo_set_source_rgb(canvas, 0.80, 0.78, 0.92);
    cairo_move_to(canvas, 0, cell.Height() + 2 * kLineHeight + 2);
    cairo_show_text(canvas, cell.Details().c_str());

    // PivotY counts from the bottom but cairo from the top, hence the 1 - PivotY below: with 0.25
    // and a height of 200 the tick covers 149 to 151. Clamping keeps the tick of an outlying pivot
    // at the frame.
    cairo_rectangle(canvas, std::clamp(cell.picture->PivotX(), 0.0, 1.0) * cell.Width() - 1, -kTickLength, 2,
                    kTickLength);
    cairo_rectangle(canvas, -kTickLength, std::clamp(1 - cell.picture->PivotY(), 0.0, 1.0) * cell.Height() - 1,
                    kTickLength, 2);
    cairo_fill(canvas);

    // Scaling comes last, since frame, captions and ticks are measured in page pixels, and before
    // the source is set, since cairo fixes a source's transformation at that moment.
    cairo_scale(canvas, cell.zoom, cell.zoom);
    cairo_set_source_surface(canvas, cell.bitmap->Pixels(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

Bitmap DrawPage(const std::vector<Cell>& cells) {
    int height = kGap;
    for (const Cell& cell : cells) height = std::max(height, cell.y + cell.Height() + kCaptionHeight + kGap);
    Bitmap page(kPageSize, height);
    const Canvas canvas = page.Draw();
    cairo_set_source_rgb(canvas.get(), 0.35, 0.32, 0.51);
    cairo_paint(canvas.get());
    UseCaptionFont(canvas.get());
    for (const Cell& cell : cells) DrawCell(canvas.get(), cell);
    return page;
}

}  // namespace

void WriteContactSheets(const Family& family, const std::filesystem::path& folder) {
    const std::vector<Bitmap> bitmaps = RenderPictures(family);
    std::vector<Bitmap> pages;
    for (const auto& cells : LayOut(family, bitmaps)) pages.push_back(DrawPage(cells));
    SavePages(pages, folder, family.Name());
}

}  // namespace bake
