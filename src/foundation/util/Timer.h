#pragma once

#include <functional>

#include "engine/core/Signal.h"

/// Counts game time up to a duration, in the frames of a stream that its owner supplies.
///
///     _attack.SetDuration(2.0f);
///     _attack.SetTimerUpdateObservable(Node().Frames(), [this] { Fire(); });
///     _attack.IsUpdate = true;
class Timer : public engine::Lifetime {
public:
    float NowTime = 0.0f;
    float Duration = 0.0f;
    /// What `Duration` goes back to after a run that does not loop.
    float DefaultDuration = 0.0f;
    float TimeScale = 1.0f;
    /// Set to start it.
    bool IsUpdate = false;
    /// Set to pause it.
    bool IsStop = false;
    bool IsLoop = false;

    engine::Signal<> OnUpdate;
    engine::Signal<> OnComplete;

    void SetDuration(float time) { Duration = DefaultDuration = time; }
    /// Replaces the stream that it followed before. `onComplete` is added to the listeners.
    void SetTimerUpdateObservable(const engine::Stream<>& updates, std::function<void()> onComplete = {});
    void Complete();
    /// Leaves the stream and drops all listeners.
    void Clear();

private:
    void Tick();

    engine::Subscription _updateDisposable;
};
