#pragma once

#include "battle/bullets/BulletBase.h"

/// A homing bullet. It steers towards the target that its listeners find for it, and gives up on
/// one that it has flown past.
class AutoTargetBullet : public BulletBase {
public:
    /// Asks for a target, at each reset.
    engine::Signal<> OnTargeting;
    /// Asks again, in every frame without one.
    engine::Signal<> OnRetargeting;

    engine::Vec2 TargetPosition{0.0f};
    /// The picture turns with the heading, and `Acceleration` applies.
    bool IsRotate = false;
    /// Hurts any opponent that it touches. Otherwise it only ends on its target or its target
    /// point, and leaves the damage to its die particle.
    bool IsCollideDamage = false;
    /// Follows an object, not a fixed point.
    bool IsTargeting = true;
    bool IsReTargeting = true;
    /// Seconds between turning steps; at 0 or less it aims directly.
    float RotateDuration = 0.0f;

    void Init() override;
    void ResetBullet() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// One that does no harm by touching looks for its target, whatever that is.
    void FilterContacts(engine::ContactFilter& filter) const override;

    const engine::Handle<engine::Node>& TargetTransform() const { return _targetTransform; }
    void SetTargetTransform(engine::Handle<engine::Node> target);
    /// The heading, from -180 to 180 degrees.
    float AngleZ() const;
    /// How many degrees the heading is off a point. The difference is not wrapped, so a point on
    /// the other side of straight down counts as far off.
    float AngleOff(engine::Vec2 point) const;

private:
    void Update() override;
    void MoveTargetPosition();
    void FollowTarget();
    void CheckApproach();
    void DropTarget();
    void ContinuesMoveDirection();
    void RotateUpdate();
    void TurnOneStep();
    void AimDirectly();
    void SetHeading(float degrees);
    float BearingTo(engine::Vec2 point) const;

    float _limitRotateAngle = 100.0f;
    float _currentAngle = 0.0f;
    /// The unit vector of `_currentAngle`.
    engine::Vec2 _direction{0.0f, 1.0f};
    float _rotateDeltaTime = 0.0f;
    /// It has been on course for its target or close to it, so a wide angle now means a miss.
    bool _isRotateChecking = false;
    engine::Handle<engine::Node> _targetTransform;

    ENGINE_FIELDS(BulletBase, IsRotate, IsCollideDamage, IsTargeting, IsReTargeting, RotateDuration)
};
