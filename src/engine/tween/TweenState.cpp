/*
 * Moves an animation to a given time, working out the delay, the loops passed and the progress to
 * show. A sequence hands the time within its loop down to its entries through the same call, so
 * nested animations follow their parent. Finishing raises the completion signal, then ends the
 * state unless it is kept or nested.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Global.h"

namespace engine {

namespace {

struct Tweens {
    ListenerList all;
};

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(const Lifetime& target, float duration, Begin begin) {
    auto state = std::make_shared<TweenState>();
    state->_begin = std::move(begin);
    state->_duration = duration > 0.0f ? duration : 0.0f;
    All().Add(target, state);
    return state;
}

ListenerList& TweenState::All() {
    return Global<Tweens>().all;
}

void TweenState::GoTo(double time) {
    if (!IsActive() || _isFinished) return;
    _time = time;
    if (time + Time::kTolerance < delay) return;
    // Runs once, after the delay. Later loops and restarts reuse the start value read here.
    if (!_show && _begin) _show = _begin();

    // A callback inside a sequence may kill or restart it; either makes the rest of this step stale.
    auto isCurrent = [this, time] { return IsActive() && !_isFinished && _time == time; };
    auto intoLoop = [this, time] { return time - delay - _loop * _duration; };
    // Each loop passed is shown at its end before the next. With duration 1, delay 0.5 and two
    // loops, time 1.7 shows the end of loop 0, then 0.2 into loop 1.
    while (intoLoop() + Time::kTolerance >= _duration) {
        ShowLoop(_duration, true);
        if (!isCurrent()) return;
        if (loops != Tween::kForever && _loop + 1 >= loops) {
            _isFinished = true;
            Guarded([this] { OnComplete.Raise(); });
            // The callback may have rewound the tween, which clears the flag and keeps it alive.
            if (_isFinished && !isKept && !_isNested) End();
            return;
        }
        // A yoyo's next loop starts where this one ended, so it is not reset; a sequence has to
        // be, for its entries to play again.
        if (loopType == LoopType::Restart || !_show) ResetLoop();
        ++_loop;
        // With no length the loop condition would hold forever, so an endless tween passes one
        // loop a call.
        if (_duration == 0.0 && loops == Tween::kForever) return;
    }
    ShowLoop(intoLoop(), false);
}

void TweenState::ShowLoop(double time, bool isAtEnd) {
    if (_show) {
        const float t = isAtEnd ? 1.0f : static_cast<float>(time / _duration);
        // Flipped before easing, so odd loops retrace the same curve backwards.
        _show(Evaluate(ease, loopType == LoopType::Yoyo && _loop % 2 == 1 ? 1.0f - t : t));
    }
    const double now = _time;
    for (std::size_t i = 0; i < _entries.size() && _time == now; ++i) _entries[i].tween->GoTo(time - _entries[i].at);
}

void TweenState::ResetLoop() {
    if (_show) _show(0.0f);
    // Last entry first: after moves from 0 to 1 and from 1 to 2, undoing the second gives 1 and
    // the first then gives 0.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) entry->tween->Rewind();
}

void TweenState::Rewind() {
    if (!IsActive()) return;
    ResetLoop();
    _time = 0.0;
    _loop = 0;
    _isFinished = false;
}

void TweenState::Complete() {
    const int authoredLoops = loops;
    // Gives an endless tween a finite length up to the end of the current loop: in loop 2, with
    // duration 1 and delay 0.5, that is 3.5.
    if (loops == Tween::kForever) loops = _loop + 1;
    GoTo(Length());
    loops = authoredLoops;
}

double TweenState::Length() const {
    return delay + _duration * std::max(loops, 1);
}

void TweenState::Insert(double at, std::shared_ptr<TweenState> child) {
    child->_isNested = true;
    // The child's length is read now, so its delay and loops must be set before it is added. An
    // endless child counts as one loop.
    _duration = std::max(_duration, at + child->Length());
    auto later = std::ranges::upper_bound(_entries, at, {}, &Entry::at);
    _entries.insert(later, {at, std::move(child)});
}

void TweenState::Append(std::shared_ptr<TweenState> child) {
    // Noted before the insertion lengthens the sequence, so that a joined tween starts with this
    // one.
    _lastAppendAt = _duration;
    Insert(_duration, std::move(child));
}

void TweenState::OnEnd() {
    Scope::OnEnd();
    for (const Entry& entry : _entries) entry.tween->End();
    OnComplete.Clear();
}

}  // namespace engine
