/*
 * Finds the game's files from the running executable's own path, not the working directory:
 * /usr/bin/velmora looks in /usr/bin first, then in /usr/share/velmora.
 */
#include "app/Installation.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace app {

std::filesystem::path InstalledFolder() {
    auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    auto shared = beside.parent_path() / "share/velmora";
    for (const auto& folder : {beside, shared})
        if (std::filesystem::is_directory(folder / "assets")) return folder;
    throw engine::Error(fmt::format("there is no assets folder in {} or {}", beside.string(), shared.string()));
}

}  // namespace app
