#include "foundation/util/Timer.h"

#include "engine/core/Time.h"

void Timer::SetTimerUpdateObservable(const engine::Stream<>& updates, std::function<void()> onComplete) {
    if (onComplete) OnComplete.Connect(*this, std::move(onComplete));
    _updateDisposable = updates.Connect(*this, &Timer::Tick);
}

void Timer::Tick() {
    if (!IsUpdate || IsStop) return;
    NowTime += engine::Time::Delta() * TimeScale;
    OnUpdate.Raise();
    if (NowTime >= Duration) Complete();
}

void Timer::Complete() {
    NowTime = 0.0f;
    if (!IsLoop) {
        IsUpdate = false;
        Duration = DefaultDuration;
    }
    OnComplete.Raise();
}

void Timer::Clear() {
    _updateDisposable.End();
    OnComplete.Clear();
    OnUpdate.Clear();
}
