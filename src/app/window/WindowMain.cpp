/*
 * Runs the windowed game from start to final save. Signal handlers are installed before the game
 * is built, and the save follows once the window has closed.
 */
#include <cstdlib>
#include <iostream>

#include "app/MessageBox.h"
#include "app/Program.h"
#include "app/window/Window.h"

namespace {

int Play(const app::Options& options) {
    app::Window::CloseOnSignals();
    app::Game game(options.settings);
    app::Window(game, options.frames).Run();
    for (;;) {
        try {
            game.Save();
            return EXIT_SUCCESS;
        } catch (const engine::Error& error) {
            // A failed save is repeated for as long as the player agrees.
            if (app::AskToTryAgain(error, options.settings.language, app::Complaint(error))) continue;
            std::cerr << app::Complaint(error);
            return EXIT_FAILURE;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(app::Program::Window, argc, argv, Play);
}
