/*
 * Sets up a homing shot and answers for its heading and contacts, while `BulletFlights` steers it
 * by the state written here. A reset points the shot along its start angle and then asks listeners
 * for a target. With `_isCollideDamage` a touch strikes a living opponent; without it, only
 * touching the target ends the bullet.
 */
#include "battle/bullets/AutoTargetBullet.h"

#include <cmath>

using namespace engine;

void AutoTargetBullet::Init() {
    BulletBase::Init();
    FliesAs(FlightState::Kind::Homing);
    Homing().Settings = {.RotateDuration = _rotateDuration,
                         .IsRotate = _isRotate,
                         .IsCollideDamage = _isCollideDamage,
                         .IsTargeting = _isTargeting,
                         .IsReTargeting = _isReTargeting};
}

void AutoTargetBullet::ResetBullet() {
    BulletBase::ResetBullet();
    FlightState& flight = Flight();
    HomingState& homing = Homing();
    flight.speed = FireData.Speed;
    flight.acceleration = Acceleration;
    homing.StartAngle = FireData.StartAngle;
    homing.IsRotateChecking = false;
    // Before `ContinueAhead`, which takes its aim point from this heading.
    BulletFlights::SetHeading(flight, homing, FireData.StartAngle);
    // In case no target is found: the point of an earlier shot must not steer this one.
    BulletFlights::ContinueAhead(flight, homing);
    OnTargeting.Raise();
}

void AutoTargetBullet::SetTargetTransform(Handle<engine::Node> target) {
    HomingState& homing = Homing();
    homing.Target = std::move(target);
    // A new target may lie far off the heading, so the check for a miss waits until the bullet is
    // on course or close; otherwise the target could be dropped at once.
    if (homing.Target) homing.IsRotateChecking = false;
}

float AutoTargetBullet::AngleZ() const {
    const float angle = Homing().Angle;
    // One full turn brings it into range: 270 becomes -90, and exactly 180 becomes -180.
    return std::abs(angle) >= 180.0f ? angle - std::copysign(360.0f, angle) : angle;
}

float AutoTargetBullet::AngleOff(Vec2 point) const {
    return std::abs(BulletFlights::BearingAlong(point - Node().Position()) - AngleZ());
}

void AutoTargetBullet::OnTriggerEnter(Collider& other) {
    if (_isCollideDamage) {
        Strike(other);
    } else if (&other.Node() == TargetTransform().Get()) {
        EndLife();
    }
}

void AutoTargetBullet::FilterContacts(ContactFilter& filter) const {
    if (_isCollideDamage) return BulletBase::FilterContacts(filter);
    filter.mask = ContactFilter::kEvery;
}
