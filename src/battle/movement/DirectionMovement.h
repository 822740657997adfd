#pragma once

#include <limits>

#include "battle/movement/MovementBase.h"

namespace Tovren::Movement {

/// Sets the heading and flies along it. The heading is read anew in every frame, so a turn that
/// plays at the same time bends the path.
class DirectionMovement : public MovementBase {
public:
    static const MovementType kType;

    DirectionMovement() : MovementBase(kType) {}

    void Play() override;
    void UpdateMovement() override;

private:
    float _deltaSpeed = 0.0f;
    /// The unit vector of the heading last read, which seldom changes during a flight.
    float _headingAngle = std::numeric_limits<float>::quiet_NaN();
    engine::Vec2 _heading{0.0f};
};

}  // namespace Tovren::Movement
