#pragma once

#include <array>

#include "engine/draw/Painter.h"

namespace engine {

/// The two triangles of a rectangle that shows the part `uvs` of a picture.
inline std::array<Vertex, 6> Quad(const Rect& rect, const Rect& uvs, const Color& color) {
    Vertex lowerLeft{rect.min, uvs.min, color};
    Vertex lowerRight{{rect.max.x, rect.min.y}, {uvs.max.x, uvs.min.y}, color};
    Vertex upperRight{rect.max, uvs.max, color};
    Vertex upperLeft{{rect.min.x, rect.max.y}, {uvs.min.x, uvs.max.y}, color};
    return {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft};
}

inline constexpr Rect kWholePicture{Vec2(0.0f), Vec2(1.0f)};

}  // namespace engine
