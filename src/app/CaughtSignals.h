#pragma once

#include <array>
#include <csignal>

namespace app {

/// While it lives, SIGTERM, SIGINT and SIGHUP are only recorded. It is for a wait that must end when the
/// program is told to end, such as the last save's wait for a file that another program holds: at a
/// logout, nobody is left to answer what would come after it.
class CaughtSignals {
public:
    /// Counts what `Note` recorded before it too.
    CaughtSignals();
    CaughtSignals(const CaughtSignals&) = delete;
    CaughtSignals& operator=(const CaughtSignals&) = delete;
    ~CaughtSignals();

    /// The last of them that came, or 0.
    int Last() const;

    /// Records a signal that came once the program had been told to end, while another handler had them:
    /// the game may still be opening its window, or taking it down, when a second one comes. Safe in a
    /// signal handler.
    static void Note(int signal);

private:
    static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

    std::array<struct sigaction, kSignals.size()> _before{};
};

}  // namespace app
