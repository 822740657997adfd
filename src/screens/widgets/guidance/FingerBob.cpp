/*
 * Builds an endless bob for a finger, one stroke out along the given direction and one back, 0.6
 * seconds a round.
 */
#include "screens/widgets/guidance/FingerBob.h"

namespace {

constexpr float kDistance = 20.0f;
constexpr float kStrokeSeconds = 0.3f;

}  // namespace

engine::Sequence BobFinger(engine::Node& finger, engine::Vec2 direction) {
    engine::Sequence bob(finger);
    // The two strokes cancel out: with {0, 1} the finger goes up 20 and down 20, so it does not
    // drift.
    bob.Append(engine::tween::LocalMoveBy(finger, direction * kDistance, kStrokeSeconds))
        .Append(engine::tween::LocalMoveBy(finger, -direction * kDistance, kStrokeSeconds))
        .SetLoops(engine::Tween::kForever)
        .SetUnscaled();
    return bob;
}
