#pragma once

#include <array>

#include "engine/draw/Painter.h"

namespace engine {

/// A rectangle's corners: lower left, lower right, upper right, upper left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// The corners of the rectangle's two triangles, in drawing order.
inline constexpr std::array kQuadTriangles{0, 1, 2, 0, 2, 3};

/// The two triangles of a rectangle that shows the part `uvs` of a picture.
inline std::array<Vertex, 6> Quad(const Rect& rect, const Rect& uvs, const Color& color) {
    std::array<Vec2, 4> corners = CornersOf(rect);
    std::array<Vec2, 4> uvCorners = CornersOf(uvs);
    std::array<Vertex, 6> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {corners[kQuadTriangles[i]], uvCorners[kQuadTriangles[i]], color};
    return vertices;
}

inline constexpr Rect kWholePicture{Vec2(0.0f), Vec2(1.0f)};

}  // namespace engine
