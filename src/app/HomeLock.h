#pragma once

#include <filesystem>

namespace app {

/// Keeps a second copy of the game out of a home, where the two would overwrite each other's save.
/// The system releases it when the process ends, however that happens.
class HomeLock {
public:
    /// Creates the home if need be. Throws `platform::Refusal` when it is taken or cannot be written.
    explicit HomeLock(const std::filesystem::path& home);
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;
    ~HomeLock();

private:
    int _file = -1;
};

}  // namespace app
