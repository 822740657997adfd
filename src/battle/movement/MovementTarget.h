#pragma once

#include <memory>

#include "engine/Core.h"

/// The node that is being moved, and its heading in degrees: 0 is up, and positive turns left.
struct MovementTarget {
    engine::Handle<engine::Node> TargetTransform;
    std::shared_ptr<engine::Observable<float>> Angle = std::make_shared<engine::Observable<float>>();

    /// Moves the same node and shares the heading, so that one step can steer another.
    void SetData(const MovementTarget& target) { *this = target; }
};
