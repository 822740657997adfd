#pragma once

#include "foundation/records/TimerAdsType.h"
#include "foundation/util/Timer.h"
#include "garage/boosts/TimerAds.h"

/// Holds the timed boosts, and paces the automatic creating and merging that two of them buy.
class MergeUtil : public engine::Lifetime {
public:
    /// Needs the game data.
    MergeUtil();

    engine::OrderedMap<TimerAdsType, TimerAds> AdsTimer;
    engine::Signal<> OnAutoCreateMergeAirplane;
    /// Not raised again until `UpdateAutoMergeTimer`.
    engine::Signal<> OnAutoMergeAirplane;

    void SetTimerUpdateObservable(const engine::Stream<>& frames);
    /// Sets a boost up. One that is never given a duration never runs.
    void SetDuration(TimerAdsType type, float duration);

    /// Follows the stock: automatic creating rests while there is none.
    void SubscribeAutoCreateMergeAirplane(int createCount, int maxCount);
    /// Begins the wait for the next automatic merge.
    void UpdateAutoMergeTimer();
    /// Pauses or resumes creating and merging. The boosts run down regardless.
    void SetMergeUpdate(bool isUpdate);
    void Dispose();

private:
    static constexpr float kAutoMergeSeconds = 0.5f;
    static constexpr float kAutoCreateSeconds = 0.3f;

    Timer _autoMergeTimer;
    Timer _autoMergeCreateTimer;
    float _reuseTime;
};
