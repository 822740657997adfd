#pragma once

#include <deque>

#include "engine/draw/lines/RibbonRenderer.h"

namespace engine {

/// A band that starts at the node and runs back along the way it has come in the last moments.
/// Deactivation clears it, so a pooled object draws no streak from where it was last used.
class TrailRenderer : public RibbonRenderer {
public:
    void Clear() { _marks.clear(); }

    void Draw(Painter& painter) override;

protected:
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void LateUpdate() override;

    float _seconds = 0.3f;
    /// The newest first.
    std::deque<Mark> _marks;

    ENGINE_FIELDS(RibbonRenderer, _seconds)
};

}  // namespace engine
