#include "tools/editor/MovementFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Settings.h"

namespace fs = std::filesystem;

namespace {

bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Renames the file unless something is called `to` already. Sets errno when it does not.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that cannot promise it leaves a race with another writer of the folder.
    if (!IsTaken(to)) return std::rename(from.c_str(), to.c_str()) == 0;
    errno = EEXIST;
    return false;
}

}  // namespace

fs::path MovementFile::Folder() {
    fs::path folder = platform::CurrentSettings().EditorFolder() / kSubfolder;
    // The read or write that follows reports a folder that could not be made.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

bool MovementFile::KeepUnread() {
    const fs::path path = Folder() / _name;
    // Moved, not copied, so that whatever stands there is kept as it was: a spoiled file, and as much a
    // link or a pipe, through which nothing is read or written.
    if (_isUnread && IsTaken(path)) {
        for (int number = 0;; ++number) {
            const std::string aside = fmt::format("{}.damaged{}", path.string(), number);
            if (IsTaken(aside)) continue;
            if (MoveWithoutReplacing(path, aside)) {
                engine::Log("The unreadable {} is kept as {}", _name, aside);
                break;
            }
            if (errno != EEXIST) {
                engine::LogError("Cannot move {} aside : {}", path.string(), std::strerror(errno));
                return false;
            }
        }
    }
    _isUnread = false;
    return true;
}
