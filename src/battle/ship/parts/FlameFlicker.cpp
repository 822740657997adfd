/*
 * Scales a node's height each frame by at most 15 percent either way, around the scale read in
 * `Awake`.
 */
#include "battle/ship/parts/FlameFlicker.h"

#include <numbers>

using namespace engine;

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kCyclesPerSecond = 1.3f;
constexpr float kPhasePerSibling = 1.1f;

/// Two quick waves that only meet again after a whole cycle.
float Waver(float phase) {
    return 0.09f * std::sin(4.0f * phase) + 0.06f * std::sin(9.0f * phase);
}

}  // namespace

void FlameFlicker::Awake() {
    _restScale = Node().LocalScale();
    _phase = kPhasePerSibling * Node().SiblingIndex();
}

void FlameFlicker::Update() {
    _phase += kTurn * kCyclesPerSecond * Time::Delta();
    // Both waves complete whole turns in one cycle, four and nine, so wrapping the phase causes no
    // jump.
    if (_phase > kTurn) _phase -= kTurn;
    Node().SetLocalScale({_restScale.x, _restScale.y * (1.0f + Waver(_phase))});
}
