#pragma once

#include "engine/Core.h"
#include "platform/WallClock.h"

class Timer;

/// One boost that an advert buys, and the cool-down before that advert can be watched again.
/// Both count on the device's clock from a saved moment, so they run down while the game is closed,
/// but they are held while game time is stopped.
class TimerAds : public engine::Lifetime {
public:
    /// The whole seconds that are left of the boost and of the cool-down, whenever they change.
    /// They go on below zero.
    engine::Signal<float> OnUpdateTime;
    engine::Signal<float> OnUpdateReuseTime;
    /// The texts to store for `SetTime` and `SetReuseTime`.
    engine::Signal<const std::string&> OnSaveTime;
    engine::Signal<const std::string&> OnSaveReuseTime;

    /// Takes the two lengths in seconds, and starts announcing what is left of them.
    void Init(float time, float reuseTime);
    void SetTimerUpdateObservable(const engine::Stream<>& frames);
    /// Makes `timer` advance only while the boost runs. After `SetTimerUpdateObservable`.
    void SetTimer(Timer& timer);
    /// False pauses that timer, but not the boost.
    void SetIsUpdate(bool isUpdate) { _isUpdate = isUpdate; }
    /// Stops announcing.
    void Dispose();

    /// Starts the boost and its cool-down now.
    void ResetTime();
    void SaveTime();
    void SetTime(const std::string& time) { _remainDateTime = GetDateTime(time); }
    void SetReuseTime(const std::string& time) { _reuseRemainDateTime = GetDateTime(time); }

    /// Reads "2024/03/05 02:07:09 PM", also with other separators, in Korean or on the 24-hour clock.
    /// Anything else is a moment long past.
    static platform::LocalTime GetDateTime(const std::string& time);

private:
    static constexpr platform::LocalTime kNever = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
    static constexpr float kHoldSaveSeconds = 1.0f;

    void Publish();
    void Hold();

    platform::LocalTime _remainDateTime = kNever;
    platform::LocalTime _reuseRemainDateTime = kNever;
    engine::Stream<> _updateObservable;
    float _remainTime = 0.0f;
    float _reuseTime = 0.0f;
    bool _isUpdate = true;
    std::optional<float> _lastRemaining;
    std::optional<float> _lastReuseRemaining;
    float _heldSeconds = 0.0f;
    engine::Subscription _publication;
};
