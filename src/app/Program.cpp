#include "app/Program.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/MessageBox.h"

namespace app {

namespace {

/// The program's name, which begins each line that it writes of a failure.
std::string programName = "velmora";

}  // namespace

int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&)) {
    // A closed connection or a file that may grow no more is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    programName = std::filesystem::path(argv[0]).filename().string();
    SetRefusalWords();
    Options options;
    try {
        options = ParseOptions(program, {argv + 1, argv + argc});
        if (options.reply) {
            std::cout << *options.reply;
            return EXIT_SUCCESS;
        }
    } catch (const std::exception& error) {
        std::cerr << Complaint(error);
        return EXIT_FAILURE;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << Complaint(error);
        // Without a display there is no box, and the line above is all there is.
        if (program == Program::Window) ShowFailure(error, options.settings.language);
        return EXIT_FAILURE;
    }
}

std::string Complaint(const std::exception& failure) {
    return programName + ": " + failure.what() + "\n";
}

}  // namespace app
