#include "app/EndOnSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace app {

namespace {

/// Where the handler writes the number of the signal that it was given.
std::atomic<int> toldOn = -1;

void Tell(int signal) {
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(toldOn, &number, 1);
}

}  // namespace

EndOnSignals::EndOnSignals(std::string farewell) {
    // Without a pipe the signals do what they did before.
    if (pipe2(_pipe.data(), O_CLOEXEC) != 0) return;
    toldOn = _pipe[1];
    _watcher = std::thread([read = _pipe[0], farewell = std::move(farewell)] {
        unsigned char signal = 0;
        ssize_t count = 0;
        do {
            count = ::read(read, &signal, 1);
        } while (count < 0 && errno == EINTR);
        // A 0 is the end of the wait.
        if (count != 1 || signal == 0) return;
        engine::LogError("{} (SIG{})", farewell, sigabbrev_np(signal));
        _exit(EXIT_FAILURE);
    });
    struct sigaction telling {};
    telling.sa_handler = Tell;
    telling.sa_flags = SA_RESTART;
    sigemptyset(&telling.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &telling, &_before[i]);
}

EndOnSignals::~EndOnSignals() {
    if (!_watcher.joinable()) return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &_before[i], nullptr);
    // After any signal that came before, which still ends the program.
    const unsigned char end = 0;
    [[maybe_unused]] const ssize_t written = write(_pipe[1], &end, 1);
    _watcher.join();
    toldOn = -1;
    for (int end : _pipe) close(end);
}

}  // namespace app
