#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

/// Makes tweens. The first argument is always the target, which owns the tween.
///
///     tween::Scale(panel, 1.0f, 0.5f).SetEase(Ease::OutBounce).OnComplete(*this, [this] { Open(); });
namespace engine::tween {

/// The general form: `begin` runs when the tween starts and gives the function that shows a progress.
Tween Custom(const Lifetime& target, float seconds, std::function<std::function<void(float)>()> begin);

/// From what `get` gives when the tween starts, to `to`.
Tween Value(const Lifetime& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);

// In the world.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
/// Adds its share of `offset` each frame, so it stacks with whatever else moves the node.
Tween MoveBy(Node& node, Vec2 offset, float seconds);

// In the parent.
Tween LocalMoveY(Node& node, float to, float seconds);
Tween LocalMoveBy(Node& node, Vec2 offset, float seconds);
Tween AnchorMove(Node& node, Vec2 to, float seconds);
Tween AnchorMoveX(Node& node, float to, float seconds);
Tween AnchorMoveY(Node& node, float to, float seconds);
Tween Resize(Node& node, Vec2 sizeDelta, float seconds);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);

/// `Beyond360` turns through the whole difference, so 720 is two turns from 0.
enum class Turn { Shortest, Beyond360 };
Tween Rotate(Node& node, float degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Node& node, float degrees, float seconds, Turn turn = Turn::Shortest);

struct ShakeOptions {
    Vec2 strength{1.0f};
    /// Jolts a second.
    int vibrato = 10;
    /// How far, in degrees, a jolt may stray from the opposite of the last.
    float randomness = 90.0f;
    bool fadeOut = true;
};
/// Jolts the node about its local position and ends there.
Tween Shake(Node& node, float seconds, ShakeOptions options);

/// For anything with `Alpha` and `SetAlpha`: canvas groups, graphics, renderers.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

/// For anything with `GetColor` and `SetColor`.
template <class T>
Tween Recolor(T& target, Color to, float seconds) {
    return Custom(target, seconds, [&target, to] {
        return [&target, from = target.GetColor(), to](float t) { target.SetColor(Lerp(from, to, t)); };
    });
}

/// For anything with `FillAmount` and `SetFillAmount`.
template <class T>
Tween Fill(T& target, float to, float seconds) {
    return Value(
        target, [&target] { return target.FillAmount(); }, [&target](float fill) { target.SetFillAmount(fill); }, to,
        seconds);
}

/// A node and each of its components are separate targets.
void Kill(const Lifetime& target);
void Complete(const Lifetime& target);
void KillAll();
std::size_t Count();

/// For the frame loop.
void Update();

}  // namespace engine::tween
