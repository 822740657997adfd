#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays flip-books on the node's `SpriteRenderer`. Each activation plays the first state anew.
class SpriteAnimator : public Component {
public:
    /// Raised with the state's name at the end of each pass.
    Signal<const std::string&> OnEnd;
    /// Raised with each new picture, for a node that shows it by other means.
    Signal<Sprite> OnFrame;

    /// Plays a state from its start. Throws `Error` when there is none of that name.
    void Play(std::string_view state);
    bool IsPlaying() const { return _isPlaying; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnEnable() override;

private:
    struct State {
        std::string name;
        std::vector<Sprite> frames;
        float framesPerSecond = 12.0f;
        bool loop = false;
        ENGINE_RECORD(name, frames, framesPerSecond, loop)
    };

    void Update() override;
    void ShowFrame();

    std::vector<State> _states;
    float _speed = 1.0f;
    std::size_t _state = 0;
    /// In frames of the flip-book.
    float _position = 0.0f;
    bool _isPlaying = false;
    Sprite _shown;

    ENGINE_FIELDS(Component, _states, _speed)
};

}  // namespace engine
