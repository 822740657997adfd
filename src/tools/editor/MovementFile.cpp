#include "tools/editor/MovementFile.h"

#include "platform/Settings.h"

namespace fs = std::filesystem;

fs::path MovementFile::Folder() {
    fs::path folder = platform::CurrentSettings().EditorFolder() / "GameData/InGame/Movement";
    // The read or write that follows reports a folder that could not be made.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

bool MovementFile::KeepUnread() {
    const fs::path path = Folder() / _name;
    std::error_code error;
    if (_isUnread && fs::exists(path, error)) {
        const auto copyPath = [&path](int number) { return fmt::format("{}.damaged{}", path.string(), number); };
        int number = 0;
        while (fs::exists(copyPath(number), error)) ++number;
        if (!fs::copy_file(path, copyPath(number), error)) {
            engine::LogError("Cannot copy {} aside : {}", path.string(), error.message());
            return false;
        }
        engine::Log("The unreadable {} is kept as {}", _name, copyPath(number));
    }
    _isUnread = false;
    return true;
}
