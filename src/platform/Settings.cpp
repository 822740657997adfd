/*
 * Finds the folders that may be left unset, falling back to the home, and gives access to the one
 * `Settings` object that the program shares.
 */
#include "platform/Settings.h"

#include "engine/core/Error.h"
#include "engine/core/Global.h"

namespace platform {

std::filesystem::path Settings::HomeFolder() const {
    if (home.empty()) throw engine::Error("no home folder is set");
    return home;
}

std::filesystem::path Settings::CloudFolder() const {
    // The home is asked for only when `cloudDir` is empty, so a set `cloudDir` works without one.
    return cloudDir.empty() ? HomeFolder() / "cloud" : cloudDir;
}

std::filesystem::path Settings::EditorFolder() const {
    return editorDir.empty() ? HomeFolder() : editorDir;
}

Settings& CurrentSettings() {
    return engine::Global<Settings>();
}

}  // namespace platform
