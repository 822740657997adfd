#pragma once

#include <functional>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A running animation, made by the functions of `engine::tween`. It ends with its target. The
/// object need not be kept, and using one whose animation has ended does nothing.
///
/// A tween first moves in the frame's tween pass, so it can be set up after it is made. It reads
/// its start value once its delay is over. Tweens update in the order they were made.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// A sequence can only restart.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on while game time is stopped.
    Tween SetUnscaled() const;
    /// Stays after it has finished, so that it can be restarted.
    Tween Keep() const;

    /// `action` is dropped if `owner` ends first.
    Tween OnComplete(const Lifetime& owner, std::function<void()> action) const;
    /// For `co_await`.
    Stream<> Completion() const;

    /// Neither killed nor, unless kept, finished.
    bool IsActive() const;
    bool IsPlaying() const;

    void Play() const;
    void Pause() const;
    void Restart() const;
    /// Jumps to the end (of an endless tween, the end of this loop) and runs the callbacks.
    void Complete() const;
    /// Stops where it is, without callbacks.
    void Kill() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks played as one. A tween that is added belongs to the sequence from
/// then on, and killing by target passes it over.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// An empty sequence, whose target is `owner`.
    explicit Sequence(const Lifetime& owner);

    Sequence Append(const Tween& tween) const;
    /// Plays alongside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> action) const;
};

}  // namespace engine
