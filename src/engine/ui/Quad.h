#pragma once

#include <vector>

#include "engine/draw/Painter.h"

namespace engine {

/// Adds the two triangles of a rectangle.
inline void AddQuad(std::vector<Vertex>& vertices, const Rect& rect, const Rect& uv, Color color) {
    Vertex lowerLeft{rect.min, uv.min, color};
    Vertex lowerRight{{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color};
    Vertex upperRight{rect.max, uv.max, color};
    Vertex upperLeft{{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color};
    vertices.insert(vertices.end(), {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
}

}  // namespace engine
