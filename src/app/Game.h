#pragma once

#include <string>
#include <vector>

#include "app/HomeLock.h"
#include "engine/World.h"
#include "platform/Settings.h"

namespace app {

/// The whole game on one home, as the window, the driver and the tests all run it.
class Game {
public:
    /// Opens the home and sets every layer up. Throws `engine::Error` when the home cannot be used.
    explicit Game(const platform::Settings& settings);
    ~Game();

    /// Opens the first scene, which takes a frame. Like `Step`, throws `engine::AuthoringError`.
    void Start();
    /// Runs one frame, and writes what it has changed of the save at its end, as one write; nothing of it
    /// when it throws. A save that failed, as it does while another program holds the file, is tried
    /// again at the end of each frame.
    void Step();
    /// Writes what is still unsaved, waiting a few seconds for another program to let go of the save.
    /// Throws `platform::Refusal`, saying what the player can do, when it still cannot be written. A signal
    /// that ends the program ends the wait too.
    void Save();

private:
    HomeLock _lock;
    engine::World _world;
    /// The names that the damaged-save notices owed at the start tell of.
    std::vector<std::string> _owedNotices;
};

}  // namespace app
