#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/Texture.h"

struct SDL_Surface;

namespace engine {

/// Tightly packed R, G, B and A bytes in memory, the top row first.
struct Bitmap {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Bitmap Blank(int width, int height);
    static Bitmap Copy(SDL_Surface& surface);
    /// Throws `Error`. Safe on any thread.
    static Bitmap Load(const std::filesystem::path& file);
    /// As a PNG. Throws `Error`.
    void Save(const std::filesystem::path& file);

    int RowBytes() const { return width * Texture::kBytesPerPixel; }
    const std::uint8_t* Pixel(int x, int y) const { return &rgba[y * RowBytes() + x * Texture::kBytesPerPixel]; }
    /// A view of a part, which shares these pixels.
    Surface AsSurface(const PixelRect& part);
};

}  // namespace engine
