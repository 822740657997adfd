/*
 * Runs the game from a script file or, without one, from standard input. Answers go to standard
 * output, and the game is saved once the commands end; an exception on the way skips that save.
 */
#include <fstream>
#include <iostream>

#include "app/Program.h"
#include "app/driver/Script.h"

namespace {

int Drive(const app::Options& options) {
    std::ifstream file;
    bool hasScript = !options.script.empty();
    if (hasScript) {
        file.open(options.script);
        // A directory can open as a stream without failing, so it needs a check of its own.
        if (!file || std::filesystem::is_directory(options.script))
            throw engine::Error("cannot read the script " + options.script.string());
    }
    app::Game game(options.settings);
    app::Driver driver(game);
    app::RunCommands(driver, hasScript ? file : std::cin, std::cout,
                     hasScript ? app::OnError::Stop : app::OnError::GoOn);
    game.Save();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::RunProgram(app::Program::Driver, argc, argv, Drive);
}
