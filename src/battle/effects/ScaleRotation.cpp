/*
 * Tweens the node's x scale to its negative and back, one second each way, for ever, from its
 * scale at `Start`.
 */
#include "battle/effects/ScaleRotation.h"

#include "engine/Core.h"

using namespace engine;

void ScaleRotation::Start() {
    constexpr float kFlipSeconds = 1.0f;
    const float width = Node().LocalScale().x;
    Sequence(*this)
        .Append(tween::ScaleX(Node(), -width, kFlipSeconds))
        .Append(tween::ScaleX(Node(), width, kFlipSeconds))
        .SetLoops(Tween::kForever);
}
