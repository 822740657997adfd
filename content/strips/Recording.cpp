/*
 * Stores sprite drawing calls as closures that repeat them on another painter later, and grows a
 * bounding rectangle along the way. A caller can thus read Bounds first, and from it choose the
 * placement to give to Replay.
 */
#include "Recording.h"

namespace strips {

using namespace engine;

void Recording::Replay(Painter& painter, const Transform& placement) const {
    for (const auto& step : _steps) step(painter, placement);
}

void Recording::Draw(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint) {
    // A fully transparent sprite is still replayed, but it must not widen the bounds.
    if (paint.color.a > 0.0f) Cover(transform.Bounds(rect));
    _steps.emplace_back([=](Painter& painter, const Transform& placement) {
        painter.Draw(sprite, placement * transform, rect, paint);
    });
}

void Recording::DrawSliced(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint,
                           float borderScale) {
    Cover(transform.Bounds(rect));
    _steps.emplace_back([=](Painter& painter, const Transform& placement) {
        painter.DrawSliced(sprite, placement * transform, rect, paint, borderScale);
    });
}

void Recording::DrawTriangles(Sprite sprite, const Transform& transform, std::span<const Vertex> vertices,
                              Material material) {
    for (const Vertex& vertex : vertices) Cover(transform.Bounds({vertex.position, vertex.position}));
    // A span only points at the caller's vertices, which may be gone by the replay, so the closure
    // keeps a copy.
    _steps.emplace_back(
        [=, kept = std::vector(vertices.begin(), vertices.end())](Painter& painter, const Transform& placement) {
            painter.DrawTriangles(sprite, placement * transform, kept, material);
        });
}

void Recording::Cover(const Rect& rect) {
    // The first rectangle is joined with itself: 10 to 20 stays so, and is not stretched to 0.
    _bounds = Union(_bounds.value_or(rect), rect);
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace strips
