#pragma once

#include <optional>

#include "app/Game.h"
#include "app/window/WindowInput.h"
#include "engine/draw/Display.h"

namespace app {

/// Plays the game in a window. While that is minimised, nothing is stepped or drawn.
class Window {
public:
    /// Makes SIGTERM, SIGINT and SIGHUP end `Run` as closing the window does. One that comes after the
    /// first also ends the last save's wait for its file (`CaughtSignals::Note`).
    static void CloseOnSignals();

    /// With `frames`, the window closes after showing that many, and writes a line on standard
    /// output as soon as the first is shown.
    explicit Window(Game& game, std::optional<int> frames = std::nullopt);

    /// Starts the game, opens the window, and returns when the game quits or the window is closed.
    /// Throws `engine::Error` when there is no display.
    void Run();

private:
    void Show();
    void Handle(const SDL_Event& event);
    void SetPaused(bool isPaused);
    void WaitWhilePaused();

    Game& _game;
    std::optional<engine::Display> _display;
    std::optional<WindowInput> _input;
    bool _isPaused = false;
    std::optional<int> _frameLimit;
    int _shownFrames = 0;
};

}  // namespace app
