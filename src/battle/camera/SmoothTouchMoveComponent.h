#pragma once

#include "engine/Core.h"
#include "engine/draw/Camera.h"

/// Lets the ship or a fighter be dragged: while the finger holds it, it glides after the finger,
/// keeping the offset at which it was grabbed. Dragging goes on while game time is stopped.
class SmoothTouchMoveComponent : public engine::Component {
public:
    /// How far from the middle of the field it can be dragged.
    static constexpr engine::Vec2 kReach{670.0f, 1330.0f};

    /// The seconds by which it trails the finger.
    float MoveDuration = 0.2f;
    engine::Signal<> OnStopMove;

    /// The drag lasts until the finger lifts, a second one touches, or `StopMove` is called.
    void StartMove();
    void StopMove();
    /// With `isReturn`, the end of a drag sends it back to where it is now.
    void SetReturnMove(bool isReturn);

    bool IsMoved() const { return _isMoved; }
    bool IsReturn() const { return _isReturn; }
    /// Where the latest drag is taking it, or has left it.
    engine::Vec2 Destination() const { return _destination; }

protected:
    void Start() override;

private:
    static constexpr float kReturnSeconds = 0.5f;

    void SmoothMovementUpdateObservable();
    void FollowPointer(const engine::Camera& camera);

    engine::Vec2 _startPosition{0.0f};
    engine::Vec2 _deltaPosition{0.0f};
    engine::Vec2 _returnPosition{0.0f};
    engine::Vec2 _destination{0.0f};
    bool _isMoved = false;
    bool _isReturn = false;

    ENGINE_FIELDS(Component, MoveDuration)
};
