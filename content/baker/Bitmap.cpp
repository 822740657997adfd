/*
 * Draws composed SVG documents into cairo surfaces and writes such surfaces as PNG files. Both
 * jobs are spread over threads that take indices from a shared counter, and each index stands for
 * a bitmap of its own, so the pixels need no lock. On the way to a file, premultiplied pixels
 * become straight ones and clear pixels then borrow colours from their neighbours.
 */
#include "Bitmap.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "Document.h"

namespace bake {
namespace {

struct Rgba {
    uint8_t red, green, blue, alpha;
};

// Undoes the premultiplication, rounding to nearest: a channel of 64 under alpha 128 gives (64 *
// 255 + 64) / 128 = 128. Clear pixels return early, as they would divide by zero.
Rgba Straight(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

// Works in place, yet colours spread by one pixel only: a filled pixel keeps alpha 0 and so is
// never the strongest neighbour of the next. A clear pixel with no visible neighbour becomes clear
// black.
void BleedColors(std::vector<Rgba>& pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba& pixel = pixels[y * width + x];
            if (pixel.alpha != 0) continue;
            Rgba strongest{};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column)
                    if (const Rgba other = pixels[row * width + column]; other.alpha > strongest.alpha)
                        strongest = other;
            pixel = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
}

/// Calls `work` with each index below `count`, and passes on what it throws.
void InParallel(size_t count, const auto& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, and at least one worker is needed.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
    // get rethrows a worker's exception. The futures not yet asked for wait in their destructors,
    // and as they are declared after the counter, they finish before it goes.
    for (auto& worker : workers) worker.get();
}

void Render(const std::string& document, const Picture& picture, Bitmap& bitmap) {
    GError* error = nullptr;
    RsvgHandle* svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (svg) {
        // The viewport is the whole bitmap, whose sides were rounded separately. The document does
        // not preserve its aspect ratio, so it stretches to fill them.
        const RsvgRectangle viewport{0, 0, double(bitmap.Width()), double(bitmap.Height())};
        rsvg_handle_render_document(svg, bitmap.Draw().get(), &viewport, &error);
        g_object_unref(svg);
    }
    if (!error) return;
    // The text is copied because g_error_free releases it.
    const std::string message = error->message;
    g_error_free(error);
    throw SourceError(picture.source.definition->where, message);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Bitmap Bitmap::Silhouette() const {
    Bitmap white(Width(), Height());
    cairo_surface_flush(Pixels());
    const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Pixels()));
    auto* target = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(white.Pixels()));
    // Both surfaces are tightly packed, since cairo pads no row of four-byte pixels.
    std::transform(source, source + size_t(Width()) * Height(), target, [](uint32_t pixel) {
        // White premultiplied by alpha has that alpha in all channels: 0x80 becomes 0x80808080.
        const uint32_t alpha = pixel >> 24;
        return alpha << 24 | alpha << 16 | alpha << 8 | alpha;
    });
    cairo_surface_mark_dirty(white.Pixels());
    return white;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    cairo_surface_flush(Pixels());
    const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Pixels()));
    std::vector<Rgba> pixels(size_t(Width()) * Height());
    std::transform(source, source + pixels.size(), pixels.begin(), Straight);
    BleedColors(pixels, Width(), Height());

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(Width()),
                    .height = png_uint_32(Height()),
                    .format = PNG_FORMAT_RGBA};
    // A row stride of 0 tells libpng that the rows are tightly packed.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
}

std::vector<Bitmap> RenderPictures(const Family& family) {
    const auto& pictures = family.Pictures();
    std::vector<std::string> documents;
    std::vector<Bitmap> bitmaps;
    for (const Picture& picture : pictures) {
        // Even a tiny picture gets a pixel: 0.3 units at scale 1 round to 0, which is raised to 1.
        const auto pixels = [&](double units) { return std::max(1, int(std::lround(units * picture.scale))); };
        documents.push_back(ComposeDocument(family, picture));
        bitmaps.emplace_back(pixels(picture.width), pixels(picture.height));
    }
    // The threads hold references into these vectors, so both are complete before the first one
    // starts.
    InParallel(pictures.size(), [&](size_t index) { Render(documents[index], pictures[index], bitmaps[index]); });
    return bitmaps;
}

std::string PageFileName(const std::string& stem, size_t index) {
    return fmt::format("{}-{}.png", stem, index);
}

void SavePages(const std::vector<Bitmap>& pages, const std::filesystem::path& folder, const std::string& stem) {
    std::filesystem::create_directories(folder);
    InParallel(pages.size(), [&](size_t index) { pages[index].Save(folder / PageFileName(stem, index)); });
    // If 3 pages follow a run of 5, this removes numbers 3 and 4 and stops at 5, the first with no
    // file.
    size_t stale = pages.size();
    while (std::filesystem::remove(folder / PageFileName(stem, stale))) ++stale;
}

}  // namespace bake
