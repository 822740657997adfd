#include "app/Program.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace app {

namespace {

constexpr const char* kTitle = "Velmora";

/// A failure is written as a line that follows the program's name.
std::string AsSentence(std::string failure) {
    if (!failure.empty()) failure[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(failure[0])));
    return failure + ".";
}

void Complain(char** argv, const std::exception& error) {
    std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&)) {
    // A closed connection or a file that may grow no more is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    try {
        options = ParseOptions(program, {argv + 1, argv + argc});
        if (options.reply) {
            std::cout << *options.reply;
            return EXIT_SUCCESS;
        }
    } catch (const std::exception& error) {
        Complain(argv, error);
        return EXIT_FAILURE;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        Complain(argv, error);
        // Without a display there is no box, and the line above is all there is.
        if (program == Program::Window)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, AsSentence(error.what()).c_str(), nullptr);
        return EXIT_FAILURE;
    }
}

bool AskToTryAgain(const std::string& failure) {
    const std::string text = AsSentence(failure);
    enum Answer { kQuit, kTryAgain };
    const std::array<SDL_MessageBoxButtonData, 2> buttons{{
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kQuit, "Quit without saving"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kTryAgain, "Try again"},
    }};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING,           nullptr,        kTitle, text.c_str(),
                                 static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int answer = kQuit;
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kTryAgain;
}

}  // namespace app
