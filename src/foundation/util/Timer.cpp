#include "foundation/util/Timer.h"

#include "engine/core/Time.h"

void Timer::SetTimerUpdateObservable(const engine::Stream<>& updates, std::function<void()> onComplete) {
    if (onComplete) OnComplete.Connect(*this, std::move(onComplete));
    // A lambda of one pointer lies within the function that holds it, where a member function would
    // lie apart on the heap, a line more to read in every frame.
    _updateDisposable = updates.Connect(*this, [this] { Tick(); });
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
