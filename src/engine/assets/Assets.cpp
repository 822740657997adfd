/*
 * Keeps the asset folder as a global and finds and reads the files below it. The other asset kinds
 * build their paths on `AssetFolder`, so `SetAssetFolder` has to come before their first lookup.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/data/Files.h"

namespace engine {

namespace {
struct AssetLocation {
    std::filesystem::path folder;
};
}  // namespace

const std::filesystem::path& AssetFolder() {
    return Global<AssetLocation>().folder;
}

void SetAssetFolder(std::filesystem::path folder) {
    Global<AssetLocation>().folder = std::move(folder);
}

std::vector<std::string> ListAssets(std::string_view subfolder, std::string_view extension) {
    const std::filesystem::path folder = AssetFolder() / subfolder;
    std::vector<std::string> ids;
    std::error_code missing;
    // With the error code, a missing subfolder gives an empty range, and so an empty list, instead
    // of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.path().extension() == extension)
            ids.push_back(entry.path().lexically_relative(folder).replace_extension());
    // Directory order is unspecified; sorting makes the result the same on every machine.
    std::ranges::sort(ids);
    return ids;
}

Json ReadAssetJson(const std::string& file) {
    const std::optional<std::string> text = ReadFile(AssetFolder() / file);
    if (!text) throw AuthoringError(file + ": no such file in " + AssetFolder().string());
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        // Rethrown as an `AuthoringError` so that the message names the file and, if unhandled,
        // stops the game.
        throw AuthoringError(file + ": " + error.what());
    }
}

}  // namespace engine
