#pragma once

#include "battle/bullets/BulletBase.h"

/// A homing bullet. It steers towards the target that its listeners find for it, and gives up on
/// one that it has flown past. The manager's rows fly it (`BulletFlights`).
class AutoTargetBullet : public BulletBase {
public:
    /// Asks for a target, at each reset.
    engine::Signal<> OnTargeting;
    /// Asks again, in every frame without one.
    engine::Signal<> OnRetargeting;

    void Init() override;
    void ResetBullet() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// One that does no harm by touching looks for its target, whatever that is.
    void FilterContacts(engine::ContactFilter& filter) const override;

    /// Follows an object, not a fixed point.
    bool IsTargeting() const { return Homing().Settings.IsTargeting; }
    void SetTargeting(bool isTargeting) { Homing().Settings.IsTargeting = isTargeting; }
    /// Seconds between turning steps; at 0 or less it aims directly.
    void SetRotateDuration(float seconds) { Homing().Settings.RotateDuration = seconds; }

    /// Where it steers when it follows no object.
    engine::Vec2 TargetPosition() const { return Homing().TargetPosition; }
    void SetTargetPosition(engine::Vec2 position) { Homing().TargetPosition = position; }
    const engine::Handle<engine::Node>& TargetTransform() const { return Homing().Target; }
    void SetTargetTransform(engine::Handle<engine::Node> target);
    /// The heading, from -180 to 180 degrees.
    float AngleZ() const;
    /// How many degrees the heading is off a point. The difference is not wrapped, so a point on
    /// the other side of straight down counts as far off.
    float AngleOff(engine::Vec2 point) const;

protected:
    /// Lets go of its target.
    void OnEnding() override { SetTargetTransform(nullptr); }

private:
    HomingState& Homing() { return BulletFlights::HomingOf(*this); }
    const HomingState& Homing() const { return BulletFlights::HomingOf(*this); }

    // The template's settings, which its flight takes as the bullet is made.
    bool _isRotate = false;
    bool _isCollideDamage = false;
    bool _isTargeting = true;
    bool _isReTargeting = true;
    float _rotateDuration = 0.0f;

    ENGINE_FIELDS(BulletBase, _isRotate, _isCollideDamage, _isTargeting, _isReTargeting, _rotateDuration)
};
