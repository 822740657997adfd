#pragma once

#include <array>
#include <csignal>
#include <string>
#include <thread>

namespace app {

/// While it lives, SIGTERM, SIGINT and SIGHUP end the program with status 1, once `farewell` and the
/// signal's name have been logged as an error, which shows on standard error too. It is for a wait
/// that the program cannot cut short by itself, as for a file that another program holds: at a logout,
/// nobody is left to see what comes after it.
class EndOnSignals {
public:
    explicit EndOnSignals(std::string farewell);
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;
    ~EndOnSignals();

private:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

    /// The handlers only tell this thread, which may log, on a pipe.
    std::array<int, 2> _pipe{-1, -1};
    std::thread _watcher;
    std::array<struct sigaction, kSignals.size()> _before{};
};

}  // namespace app
