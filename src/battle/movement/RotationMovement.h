#pragma once

#include "battle/movement/MovementBase.h"

namespace Tovren::Movement {

/// Turns the heading evenly over its life time. Completing it early finishes the turn at once.
class RotationMovement : public MovementBase {
public:
    static const MovementType kType;

    RotationMovement() : MovementBase(kType) {}

    void Play() override;
    void Complete() override;
    void UpdateMovement() override {}

private:
    engine::Tween _currentTween;
};

}  // namespace Tovren::Movement
