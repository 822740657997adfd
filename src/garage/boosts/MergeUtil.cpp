/*
 * Owns the timed boosts and two pacing timers, which tick only on frames that their boost lets
 * through. The merge timer runs once and waits to be started again, while the create timer loops.
 */
#include "garage/boosts/MergeUtil.h"

#include "foundation/data/GameDataManager.h"

MergeUtil::MergeUtil()
    : _reuseTime(static_cast<float>(GameDataManager::GetInstance()->GetVariable(VariableCode::kBoostReuseSeconds))) {
    for (int type = 0; type < kTimerAdsCount; ++type) AdsTimer.TryAdd(static_cast<TimerAdsType>(type));

    _autoMergeTimer.SetDuration(kAutoMergeSeconds);
    _autoMergeTimer.IsUpdate = true;
    // This timer does not loop, so after each signal it rests until `UpdateAutoMergeTimer`.
    _autoMergeTimer.OnComplete.Forward(*this, OnAutoMergeAirplane);

    _autoMergeCreateTimer.SetDuration(kAutoCreateSeconds);
    _autoMergeCreateTimer.IsLoop = true;
    _autoMergeCreateTimer.IsUpdate = true;
    _autoMergeCreateTimer.OnComplete.Forward(*this, OnAutoCreateMergeAirplane);
}

void MergeUtil::SetTimerUpdateObservable(const engine::Stream<>& frames) {
    for (auto& [type, boost] : AdsTimer) boost.SetTimerUpdateObservable(frames);
    // `SetTimer` builds on the stream that the boost was given in the loop above, so it has to
    // follow it.
    AdsTimer.At(TimerAdsType::AutoMerge).SetTimer(_autoMergeTimer);
    AdsTimer.At(TimerAdsType::AutoCreate).SetTimer(_autoMergeCreateTimer);
}

void MergeUtil::SetDuration(TimerAdsType type, float duration) {
    AdsTimer.At(type).Init(duration, _reuseTime);
}

void MergeUtil::SubscribeAutoCreateMergeAirplane(int createCount, int /*maxCount*/) {
    // Clearing `IsUpdate` keeps the time already counted, and the wait later goes on from there.
    _autoMergeCreateTimer.IsUpdate = createCount > 0;
}

void MergeUtil::UpdateAutoMergeTimer() {
    _autoMergeTimer.IsUpdate = true;
}

void MergeUtil::SetMergeUpdate(bool isUpdate) {
    // This sets the boosts' own flag, which their stream filter reads. The `IsUpdate` of the two
    // timers stays as it was.
    for (auto& [type, boost] : AdsTimer) boost.SetIsUpdate(isUpdate);
}

void MergeUtil::Dispose() {
    for (auto& [type, boost] : AdsTimer) boost.Dispose();
}
