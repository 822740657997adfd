#include "app/Program.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace app {

namespace {

constexpr const char* kTitle = "Velmora";

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

/// The program's name, which begins each line that it writes of a failure.
std::string programName = "velmora";

/// A failure is written as a line that follows the program's name.
std::string AsSentence(std::string failure) {
    if (!failure.empty()) failure[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(failure[0])));
    return failure + ".";
}

std::string Complaint(const std::exception& error) {
    return programName + ": " + error.what() + "\n";
}

// On X11, SDL shows a box from a process that it forks, and waits for that. The process would take over
// the game's handlers of the ending signals, which only tell the frame loop, and nothing would end it
// with the game. So while a box shows, those signals end the program at once, as declining the box does,
// and the box's process ends with its owner, even one that is killed.

/// The process that shows a box, while it does; 0 otherwise.
std::atomic<pid_t> boxOwner = 0;
/// What is written on standard error when a signal ends the program during the box.
std::string farewell;

void EndDuringBox(int /*signal*/) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, farewell.data(), farewell.size());
    _exit(EXIT_FAILURE);
}

/// Runs in each process forked while a box shows.
void FollowOwner() {
    const pid_t owner = boxOwner;
    if (owner == 0) return;
    for (int signal : kEndingSignals) std::signal(signal, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The owner may have ended before that.
    if (getppid() != owner) _exit(EXIT_FAILURE);
}

/// For as long as it lives, a box shows. `line` is its farewell.
class ShownBox {
public:
    explicit ShownBox(std::string line) {
        [[maybe_unused]] static const int followed = pthread_atfork(nullptr, nullptr, FollowOwner);
        farewell = std::move(line);
        boxOwner = getpid();
        struct sigaction ending {};
        ending.sa_handler = EndDuringBox;
        sigemptyset(&ending.sa_mask);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &ending, &_before[i]);
    }
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;
    ~ShownBox() {
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &_before[i], nullptr);
        boxOwner = 0;
    }

private:
    std::array<struct sigaction, kEndingSignals.size()> _before{};
};

}  // namespace

int RunProgram(Program program, int argc, char** argv, int (*run)(const Options&)) {
    // A closed connection or a file that may grow no more is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    programName = std::filesystem::path(argv[0]).filename().string();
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
        if (program == Program::Window) {
            const ShownBox shown("");
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, AsSentence(error.what()).c_str(), nullptr);
        }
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
    const ShownBox shown(programName + ": " + failure + "\n");
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == kTryAgain;
}

}  // namespace app
