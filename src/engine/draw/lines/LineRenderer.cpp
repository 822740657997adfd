#include "engine/draw/lines/LineRenderer.h"

#include "engine/scene/Node.h"

namespace engine {

void LineRenderer::SetPoint(std::size_t index, Vec2 point) {
    if (index >= _points.size()) _points.resize(index + 1, point);
    _points[index] = point;
}

void LineRenderer::Draw(Painter& painter) {
    std::vector<Vec2> points = _points;
    if (!_worldSpace)
        for (Vec2& point : points) point = Node().ToWorld(point);
    DrawRibbon(painter, points);
}

}  // namespace engine
