/*
 * Records where the node is at each late update and draws a ribbon through those marks, newest
 * first.
 */
#include "engine/draw/lines/TrailRenderer.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

void TrailRenderer::Draw(Painter& painter) {
    // Kept with its room from one trail to the next.
    thread_local std::vector<Vec2> points;
    points.clear();
    for (const Mark& mark : _marks) points.push_back(mark.position);
    DrawRibbon(painter, points);
}

void TrailRenderer::LateUpdate() {
    double now = Time::Now();
    while (!_marks.empty() && now - _marks.back().time > _seconds) _marks.pop_back();
    // A second update at the same time replaces the newest mark instead of adding another.
    if (!_marks.empty() && _marks.front().time == now) _marks.pop_front();
    _marks.push_front({Node().Position(), now});
}

}  // namespace engine
