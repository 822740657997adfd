#pragma once

#include "app/Game.h"
#include "app/window/WindowInput.h"
#include "engine/draw/Display.h"

namespace app {

/// Plays the game in a window. While that is minimised, nothing is stepped or drawn.
class Window {
public:
    /// Makes SIGTERM, SIGINT and SIGHUP end `Run` as closing the window does.
    static void CloseOnSignals();

    /// Throws `engine::Error` when there is no display.
    explicit Window(Game& game);

    /// Starts the game, and returns when it quits or the window is closed.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void SetPaused(bool isPaused);
    void WaitWhilePaused();

    Game& _game;
    engine::Display _display;
    WindowInput _input;
    bool _isPaused = false;
};

}  // namespace app
