#pragma once

#include "app/Game.h"
#include "app/driver/Target.h"
#include "engine/input/Input.h"

namespace app {

/// Plays the game as a person does: by pointer and key events, and by letting frames go by.
/// Once the game has quit, no more frames run. Points are logical pixels.
class Hand {
public:
    explicit Hand(Game& game) : _game(game) {}

    /// After every frame that it lets go by.
    engine::Signal<> OnFrame;

    void Wait(int frames);

    // One frame each. Pressing twice, or releasing a finger that is up, throws `engine::Error`.
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();

    void Tap(engine::Vec2 point);
    /// Rests before it lets go, so that nothing is flung.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Drags the list until `item` is well inside it. Throws `engine::Error` when it never shows.
    void Scroll(const Target& list, const Target& item);
    void Pinch(float pixels);
    void Hit(engine::Key key);

private:
    void RequireFingerUp() const;

    Game& _game;
    bool _isDown = false;
};

}  // namespace app
