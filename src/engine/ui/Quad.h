#pragma once

#include <vector>

#include "engine/draw/Quad.h"

namespace engine {

/// Adds the two triangles of a rectangle.
inline void AddQuad(std::vector<Vertex>& vertices, const Rect& rect, const Rect& uv, Color color) {
    std::array<Vertex, 6> quad = Quad(rect, uv, color);
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace engine
