#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "Family.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo keeps them: premultiplied ARGB, rows from the top. It starts transparent.
class Bitmap {
public:
    Bitmap(int width, int height);

    int Width() const { return cairo_image_surface_get_width(_surface.get()); }
    int Height() const { return cairo_image_surface_get_height(_surface.get()); }
    cairo_surface_t* Pixels() const { return _surface.get(); }
    Canvas Draw() { return {cairo_create(_surface.get()), cairo_destroy}; }

    /// The same shape, filled with opaque white.
    Bitmap Silhouette() const;

    /// Writes a PNG with straight alpha. Clear pixels beside visible ones take their colour, since
    /// filtering would otherwise blend a dark fringe into every edge.
    void Save(const std::filesystem::path& file) const;

private:
    Surface _surface;
};

/// Draws each picture of a family at its own scale, in order, on all cores.
std::vector<Bitmap> RenderPictures(const Family& family);

/// Saves `<stem>-0.png`, `<stem>-1.png` and so on, and removes those left from an earlier, longer run.
void SavePages(const std::vector<Bitmap>& pages, const std::filesystem::path& folder, const std::string& stem);
std::string PageFileName(const std::string& stem, size_t index);

}  // namespace bake
