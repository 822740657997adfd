#include "engine/draw/lines/LineRenderer.h"

#include "engine/scene/Node.h"

namespace engine {

void LineRenderer::SetPoint(std::size_t index, Vec2 point) {
    if (index >= _points.size()) _points.resize(index + 1, point);
    _points[index] = point;
}

void LineRenderer::Draw(Painter& painter) {
    if (_worldSpace) {
        DrawRibbon(painter, _points);
        return;
    }
    // Kept with its room from one line to the next.
    thread_local std::vector<Vec2> points;
    points.clear();
    for (Vec2 point : _points) points.push_back(Node().ToWorld(point));
    DrawRibbon(painter, points);
}

}  // namespace engine
