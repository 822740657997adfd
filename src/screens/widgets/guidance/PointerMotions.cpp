#include "screens/widgets/guidance/PointerMotions.h"

namespace {

constexpr float kDistance = 20.0f;
constexpr float kStrokeSeconds = 0.3f;
constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

engine::Sequence BobFinger(engine::Node& finger, engine::Vec2 direction) {
    engine::Sequence bob(finger);
    bob.Append(engine::tween::LocalMoveBy(finger, direction * kDistance, kStrokeSeconds))
        .Append(engine::tween::LocalMoveBy(finger, -direction * kDistance, kStrokeSeconds))
        .SetLoops(engine::Tween::kForever)
        .SetUnscaled();
    return bob;
}

engine::Sequence PulseCircle(engine::Node& circle) {
    // Every loop starts from the first one's scale, so a pulse that was cut short would make it jump.
    circle.SetLocalScale(1.0f);
    engine::Sequence pulse(circle);
    pulse.Append(engine::tween::Scale(circle, kPulseScale, kPulseSeconds).SetEase(engine::Ease::OutSine))
        .Append(engine::tween::Scale(circle, 1.0f, kPulseSeconds).SetEase(engine::Ease::InSine))
        .SetLoops(engine::Tween::kForever)
        .SetUnscaled();
    return pulse;
}
