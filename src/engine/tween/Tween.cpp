/*
 * Passes each call on a tween handle to the shared animation state behind it. The handle holds a
 * weak reference, so a call locks it first and does nothing to a state that is gone. Setup calls
 * give back a copy that points to the same state, which lets them be chained. Sequence calls make
 * or take other tweens and place their states inside the sequence's own.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tween Tween::SetEase(Ease ease) const {
    if (auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (auto state = _state.lock()) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (auto state = _state.lock()) state->clock = Clock::Unscaled;
    return *this;
}

Tween Tween::Keep() const {
    if (auto state = _state.lock()) state->isKept = true;
    return *this;
}

Tween Tween::OnComplete(const Lifetime& owner, std::function<void()> action) const {
    if (auto state = _state.lock()) state->OnComplete.Connect(owner, std::move(action));
    return *this;
}

Stream<> Tween::Completion() const {
    auto state = _state.lock();
    return state ? state->OnComplete.Events() : Stream<>();
}

bool Tween::IsActive() const {
    auto state = _state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    auto state = _state.lock();
    return state && state->IsPlaying();
}

void Tween::Play() const {
    if (auto state = _state.lock()) state->isPaused = false;
}

void Tween::Pause() const {
    if (auto state = _state.lock()) state->isPaused = true;
}

void Tween::Restart() const {
    // Rewinding leaves the pause flag alone, so playing has to follow, or a paused tween would
    // stay at its start.
    if (auto state = _state.lock()) state->Rewind();
    Play();
}

void Tween::Complete() const {
    if (auto state = _state.lock()) state->Complete();
}

void Tween::Kill() const {
    if (auto state = _state.lock()) state->End();
}

Sequence::Sequence(const Lifetime& owner) : Tween(TweenState::Start(owner, 0.0f, nullptr)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Being active implies that the lock succeeds, so both pointers are used unchecked. If either
    // side has ended, nothing is added.
    if (IsActive() && tween.IsActive()) _state.lock()->Append(tween._state.lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) _state.lock()->Join(tween._state.lock());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) _state.lock()->Insert(atSeconds, tween._state.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // A pause is a tween that shows nothing: 0.5 seconds appended to a sequence 1 second long
    // makes it 1.5.
    return Append(Tween(TweenState::Start(_state.lock()->Inner(), seconds, nullptr)));
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    if (!IsActive()) return *this;
    const Lifetime& owner = _state.lock()->Inner();
    // A tween of no length finishes as soon as the sequence reaches it, and its completion runs
    // the action.
    return Append(Tween(TweenState::Start(owner, 0.0f, nullptr)).OnComplete(owner, std::move(action)));
}

}  // namespace engine
