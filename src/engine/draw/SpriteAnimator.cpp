/*
 * Moves a position through the pictures of the current state and hands each new one to the
 * `SpriteRenderer` and to `OnFrame`. `Play` chooses the state and starts it over, `Update`
 * advances it, and both show the result through `ShowFrame`.
 */
#include "engine/draw/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

void SpriteAnimator::Play(std::string_view state) {
    auto found = std::ranges::find(_states, state, &State::name);
    if (found == _states.end()) throw Error(Node().FullName() + " has no animation state " + std::string(state));
    _state = found - _states.begin();
    _position = 0.0f;
    _isPlaying = !found->frames.empty();
    // Forgotten so that the first picture is passed on even if it was already showing.
    _shown = {};
    if (_isPlaying) ShowFrame();
}

void SpriteAnimator::OnEnable() {
    if (!_states.empty()) Play(_states.front().name);
}

void SpriteAnimator::Update() {
    if (!_isPlaying) return;
    const State& state = _states[_state];
    auto length = static_cast<float>(state.frames.size());
    _position += Time::Delta() * _speed * state.framesPerSecond;
    bool hasEnded = _position >= length;
    // Keeps the overshoot: with 4 frames, 4.5 becomes 0.5.
    if (hasEnded && state.loop) _position = std::fmod(_position, length);
    _isPlaying = !hasEnded || state.loop;
    ShowFrame();
    // Raised last, so a state that a handler starts with `Play` is not overwritten here.
    if (hasEnded) OnEnd.Raise(state.name);
}

void SpriteAnimator::ShowFrame() {
    const std::vector<Sprite>& frames = _states[_state].frames;
    // A state that has ended can stand at 4 of 4 frames, which is clamped to 3, its last picture.
    Sprite frame = frames[std::clamp(ToInt(_position), 0, static_cast<int>(frames.size()) - 1)];
    if (std::exchange(_shown, frame) == frame) return;
    if (Handle<SpriteRenderer> renderer = Node().Get<SpriteRenderer>()) renderer->SetSprite(frame);
    OnFrame.Raise(frame);
}

}  // namespace engine
