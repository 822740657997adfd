#include "app/Program.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace app {

int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&)) {
    // A closed connection or a file that may grow no more is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        Options options = ParseOptions(program, {argv + 1, argv + argc});
        if (!options.reply) return run(options);
        std::cout << *options.reply;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace app
