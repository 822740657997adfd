#pragma once

#include "battle/camera/SmoothTouchMoveComponent.h"
#include "foundation/util/Timer.h"

/// Times the pilot's shots, and starts and stops the dragging of the ship.
class AirplaneController : public engine::Component {
public:
    engine::Signal<> OnAttack;

    void Init();
    void Attack() { OnAttack.Raise(); }
    /// The seconds between two shots. The time already counted stays; at 0 or less it fires every frame.
    void SetAttackSpeed(float seconds) { _attackTimer.SetDuration(seconds); }

    void StartMovement() { _smoothMoveComp->StartMove(); }
    void StopMovement() { _smoothMoveComp->StopMove(); }

private:
    static constexpr float kFirstInterval = 0.5f;

    Timer _attackTimer;
    engine::Handle<SmoothTouchMoveComponent> _smoothMoveComp;
};
