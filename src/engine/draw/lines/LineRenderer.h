#pragma once

#include <vector>

#include "engine/draw/lines/RibbonRenderer.h"

namespace engine {

/// A line through points, which are in the world unless "worldSpace" is switched off.
class LineRenderer : public RibbonRenderer {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    /// The line grows to have that point.
    void SetPoint(std::size_t index, Vec2 point);

    void Draw(Painter& painter) override;

private:
    std::vector<Vec2> _points;
    bool _worldSpace = true;

    ENGINE_FIELDS(RibbonRenderer, _points, _worldSpace)
};

}  // namespace engine
