/*
 * Keeps a texture's pixels premultiplied and remembers one rectangle that covers all writes since
 * the display last asked. `Write` widens that rectangle, and `TakeChangedPart` hands it over and
 * empties it.
 */
#include "engine/draw/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Also covers what lies between the two: 2 pixels at 0 and 2 at 8 give a width of 10.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    int x = std::min(a.x, b.x);
    int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

void Texture::Write(const PixelRect& part, std::span<const std::uint8_t> rgba) {
    if (part.width <= 0 || part.height <= 0) return;
    // Subtracting from the texture's size, once `x` and `y` are known not to be negative, avoids
    // the overflow that adding could cause.
    if (part.x < 0 || part.y < 0 || part.width > _width - part.x || part.height > _height - part.y)
        throw Error("a part written to a texture lies outside it");
    std::size_t rowBytes = static_cast<std::size_t>(part.width) * kBytesPerPixel;
    if (rgba.size() < rowBytes * part.height) throw Error("too few pixels for a part of a texture");

    // The first write makes the whole picture, all zero and so transparent; later ones leave the
    // size alone.
    _pixels.resize(static_cast<std::size_t>(_width) * _height * kBytesPerPixel);
    for (int row = 0; row < part.height; ++row) {
        std::size_t firstPixel = static_cast<std::size_t>(part.y + row) * _width + part.x;
        std::span destination = std::span(_pixels).subspan(firstPixel * kBytesPerPixel, rowBytes);
        std::ranges::copy(rgba.subspan(row * rowBytes, rowBytes), destination.begin());
        Premultiply(destination);
    }
    // A width of 0 means no change yet. Joining with that empty rectangle would stretch the part
    // to the top left corner.
    _changed = _changed.width > 0 ? Union(_changed, part) : part;
}

Rect Texture::UvOf(const PixelRect& part) const {
    // Pixels count from the top and coordinates from the bottom: in a height of 100, rows 10 to 30
    // become 0.7 to 0.9.
    return {Vec2(part.x, _height - part.y - part.height) / Size(),
            Vec2(part.x + part.width, _height - part.y) / Size()};
}

PixelRect Texture::TakeChangedPart() const {
    return std::exchange(_changed, {});
}

// The loop stops only exactly at the end, so the size must be a multiple of 4. A second pass over
// the same pixels would darken them again.
void Premultiply(std::span<std::uint8_t> rgba) {
    std::uint8_t* end = rgba.data() + rgba.size();
    for (std::uint8_t* pixel = rgba.data(); pixel != end; pixel += Texture::kBytesPerPixel) {
        int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives 51, not 50.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

}  // namespace engine
