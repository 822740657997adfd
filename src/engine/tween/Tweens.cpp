/*
 * Makes tweens that change a target's values, and advances them once a frame. Most node functions
 * pair a getter with a setter and go through a shared helper, which wraps them in a begin
 * function. That function runs when the delay is over, reads the start value and returns the
 * function that shows a progress. The closures hold the node by reference and rely on the tween
 * ending with its target.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

namespace {

// A getter and its matching setter as member pointers, so that one helper serves every property of
// the same type.
template <class T>
struct Property {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Property<Vec2> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr Property<Vec2> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<float> kAngle{&Node::Angle, &Node::SetAngle};
constexpr Property<float> kLocalAngle{&Node::LocalAngle, &Node::SetLocalAngle};

/// Its own generator, so that a shake never changes what the rules draw.
struct Jolts {
    RandomGenerator random;
};

/// Exact at both ends, which plain interpolation is not.
template <class T>
T Between(T from, T to, float t) {
    // With floats from 100000000 to 1, the difference rounds to -100000000 and the sum would end
    // at 0, not 1. Progress is not clamped, so an ease that goes past 1 overshoots.
    return t == 1.0f ? to : from + (to - from) * t;
}

Tween To(Node& node, Property<Vec2> property, Vec2 to, float seconds) {
    return Custom(node, seconds, [&node, property, to] {
        return [&node, property, to, from = (node.*property.get)()](float t) {
            (node.*property.set)(Between(from, to, t));
        };
    });
}

Tween AxisTo(Node& node, Property<Vec2> property, int axis, float to, float seconds) {
    // Reads the whole vector again at each step and replaces one axis, so tweens on the two axes
    // can run together without undoing each other.
    auto set = [&node, property, axis](float value) {
        Vec2 vector = (node.*property.get)();
        vector[axis] = value;
        (node.*property.set)(vector);
    };
    return Value(
        node, [&node, property, axis] { return (node.*property.get)()[axis]; }, set, to, seconds);
}

Tween By(Node& node, Property<Vec2> property, Vec2 offset, float seconds) {
    return Custom(node, seconds, [&node, property, offset] {
        // Keeps the progress already added and adds only the difference: for an offset of 10,
        // progress 0.3 and then 0.5 adds 3 and then 2. Going back to 0 takes out what was added,
        // which is how a rewind undoes it.
        return [&node, property, offset, shown = 0.0f](float t) mutable {
            (node.*property.set)((node.*property.get)() + offset * (t - std::exchange(shown, t)));
        };
    });
}

Tween TurnTo(Node& node, Property<float> property, float degrees, float seconds, Turn turn) {
    return Custom(node, seconds, [&node, property, degrees, turn] {
        const float from = (node.*property.get)();
        // From 350 to 10, the short way ends at 370, a turn of 20, where plain interpolation would
        // sweep back through 340 degrees.
        const float to = turn == Turn::Shortest ? from + DeltaAngle(from, degrees) : degrees;
        return [&node, property, from, to](float t) { (node.*property.set)(Between(from, to, t)); };
    });
}

// Gives the points that a shake passes through, with zero first and last so that it starts and
// ends at rest. Half a second at a vibrato of 10 gives six points, four of them jolts, which fade
// by 1, 0.8, 0.6 and 0.4.
std::vector<Vec2> ShakeOffsets(float seconds, const ShakeOptions& options) {
    RandomGenerator& random = Global<Jolts>().random;
    // At least two steps, so that even a very short shake has one jolt between its resting ends.
    const int count = std::max(2, ToInt(static_cast<float>(options.vibrato) * seconds));
    std::vector<Vec2> offsets(count + 1, Vec2(0.0f));
    float heading = random.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        const float fade = options.fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(count) : 1.0f;
        offsets[i] = HeadingToDirection(heading) * options.strength * fade;
        // Turns to the opposite side, give or take the randomness: 90 allows a turn of 90 to 270
        // degrees.
        heading += 180.0f + random.Range(-options.randomness, options.randomness);
    }
    return offsets;
}

void ForTarget(const Lifetime& target, const std::function<void(TweenState&)>& action) {
    TweenState::All().ForEach<TweenState>([&](TweenState& state) {
        // A nested tween is left to its sequence, even when both have the same target.
        if (state.IsOwnedBy(target) && !state.IsNested()) action(state);
    });
}

}  // namespace

Tween Custom(const Lifetime& target, float seconds, std::function<std::function<void(float)>()> begin) {
    return Tween(TweenState::Start(target, seconds, std::move(begin)));
}

Tween Value(const Lifetime& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Custom(target, seconds, [get = std::move(get), set = std::move(set), to] {
        // The getter runs as this inner function is made, once per tween, while the setter runs at
        // every step.
        return [set, from = get(), to](float t) { set(Between(from, to, t)); };
    });
}

Tween Move(Node& node, Vec2 to, float seconds) {
    return To(node, kPosition, to, seconds);
}

Tween MoveX(Node& node, float to, float seconds) {
    return AxisTo(node, kPosition, 0, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return AxisTo(node, kPosition, 1, to, seconds);
}

Tween MoveBy(Node& node, Vec2 offset, float seconds) {
    return By(node, kPosition, offset, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return AxisTo(node, kLocalPosition, 1, to, seconds);
}

Tween LocalMoveBy(Node& node, Vec2 offset, float seconds) {
    return By(node, kLocalPosition, offset, seconds);
}

Tween AnchorMove(Node& node, Vec2 to, float seconds) {
    return To(node, kAnchoredPosition, to, seconds);
}

Tween AnchorMoveX(Node& node, float to, float seconds) {
    return AxisTo(node, kAnchoredPosition, 0, to, seconds);
}

Tween AnchorMoveY(Node& node, float to, float seconds) {
    return AxisTo(node, kAnchoredPosition, 1, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return To(node, kScale, to, seconds);
}

Tween ScaleX(Node& node, float to, float seconds) {
    return AxisTo(node, kScale, 0, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}

Tween Resize(Node& node, Vec2 sizeDelta, float seconds) {
    return To(node, kSizeDelta, sizeDelta, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds, Turn turn) {
    return TurnTo(node, kAngle, degrees, seconds, turn);
}

Tween LocalRotate(Node& node, float degrees, float seconds, Turn turn) {
    return TurnTo(node, kLocalAngle, degrees, seconds, turn);
}

Tween Shake(Node& node, float seconds, ShakeOptions options) {
    auto begin = [&node, seconds, options] {
        // The center and the offsets are fixed when the shake begins, so a restart or another loop
        // repeats the same jolts about the same point.
        return [&node, center = node.LocalPosition(), offsets = ShakeOffsets(seconds, options)](float t) {
            const int last = static_cast<int>(offsets.size()) - 1;
            const float along = t * static_cast<float>(last);
            // With six points, progress 0.45 lies at 2.25, a quarter of the way from point 2 to
            // point 3. The clamp keeps a next point in range: progress 1 uses points 4 and 5 and
            // lands on the last, which is zero.
            const int jolt = std::clamp(ToInt(along), 0, last - 1);
            node.SetLocalPosition(center + Between(offsets[jolt], offsets[jolt + 1], along - static_cast<float>(jolt)));
        };
    };
    // Linear by default, so that the jolts are evenly spaced in time; the caller can still set
    // another ease.
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

void Kill(const Lifetime& target) {
    ForTarget(target, &TweenState::End);
}

void Complete(const Lifetime& target) {
    // An endless tween finishes at the end of its current loop, and one that is kept stays and can
    // be restarted.
    ForTarget(target, &TweenState::Complete);
}

void KillAll() {
    // Works on the whole list, so nested tweens are ended as well, unlike when killing by target.
    TweenState::All().EndAll();
}

std::size_t Count() {
    return TweenState::All().ActiveCount();
}

void Update() {
    TweenState::All().ForEach<TweenState>([](TweenState& state) {
        // A nested tween gets its time from its sequence, and advancing it here too would move it
        // twice. Its own pause flag and clock therefore have no say while it is nested.
        if (state.IsNested() || !state.IsPlaying()) return;
        // Caught for each tween, so that one that fails does not keep the rest from moving in this
        // frame.
        try {
            state.Advance();
        } catch (const std::exception&) {
            // It would only fail again in every frame.
            state.End();
            ReportUnhandled(std::current_exception());
        }
    });
}

}  // namespace engine::tween
