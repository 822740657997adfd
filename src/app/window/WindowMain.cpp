#include <cstdlib>

#include "app/Program.h"
#include "app/window/Window.h"

namespace {

int Play(const app::Options& options) {
    app::Window::CloseOnSignals();
    app::Game game(options.settings);
    app::Window(game, options.frames).Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(app::Program::Window, argc, argv, Play);
}
