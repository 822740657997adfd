#include "app/HomeLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Refusal.h"

namespace app {

namespace {

// The game's texts of the refusals below.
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
    if (error == std::errc::operation_would_block) throw platform::Refusal(kHomeTakenText, {home.string()});
    throw platform::Refusal(kHomeUnusableText, {home.string(), error.message()});
}

HomeLock::~HomeLock() {
    close(_file);
}

}  // namespace app
