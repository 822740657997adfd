#include "app/HomeLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Refusal.h"

namespace app {

namespace {

// The messages below as the game's texts say them, in the player's language.
constexpr int kHomeTakenText = 2210;
constexpr int kHomeUnusableText = 2211;

}  // namespace

HomeLock::HomeLock(const std::filesystem::path& home) {
    std::error_code error;
    std::filesystem::create_directories(home, error);
    if (!error) {
        // Closed on exec, or a browser that the game has started would go on holding the lock.
        _file = open((home / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) == 0) return;
        error.assign(errno, std::generic_category());
        if (_file >= 0) close(_file);
    }
    if (error == std::errc::operation_would_block)
        throw platform::Refusal(
            fmt::format("another copy of the game is already running on {}. Switch to it, or close it and start the "
                        "game again",
                        home.string()),
            kHomeTakenText, {home.string()});
    throw platform::Refusal(fmt::format("cannot use {} as the home: {}. Make the folder writable and free some room on "
                                        "its disk, or give the game another folder with --home",
                                        home.string(), error.message()),
                            kHomeUnusableText, {home.string(), error.message()});
}

HomeLock::~HomeLock() {
    close(_file);
}

}  // namespace app
