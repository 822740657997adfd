/*
 * Draws a texture as two triangles over the node's rectangle, tinted by its colour and the shade,
 * or nothing without one.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/Quad.h"

namespace engine {

void RawImage::OnDraw(Painter& painter, const Transform& transform, Color shade) {
    if (!_texture) return;
    std::vector<Vertex> vertices;
    AddQuad(vertices, Node().LocalRect(), {Vec2(0.0f), Vec2(1.0f)}, OwnColor() * shade);
    painter.DrawTriangles(_texture.GetTexture(), transform, vertices);
}

}  // namespace engine
