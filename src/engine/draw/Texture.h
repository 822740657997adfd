#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace engine {

/// A rectangle of whole pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture that is made while the game runs. It needs no graphics device: a display copies what
/// has changed when it next draws the texture.
class Texture : public Lifetime {
public:
    static constexpr int kBytesPerPixel = 4;

    /// Transparent at first.
    Texture(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return Vec2(_width, _height); }

    /// Replaces a part with tightly packed rows, the top one first, of R, G, B and straight A bytes.
    /// Throws `Error` when the part sticks out or the bytes do not fill it.
    void Write(const PixelRect& part, std::span<const std::uint8_t> rgba);
    /// The texture coordinates of a part, as a `Vertex` wants them.
    Rect UvOf(const PixelRect& part) const;

    /// For the display: premultiplied, and empty until something has been written.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// For the display: what has been written since it last asked.
    PixelRect TakeChangedPart() const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    mutable PixelRect _changed;
};

/// Multiplies the colour of each pixel by its alpha, so that filtering leaves no dark fringes.
void Premultiply(std::span<std::uint8_t> rgba);

}  // namespace engine
