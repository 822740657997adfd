/*
 * Tries the id as given and then with each extension; the first file that can be read wins, under
 * the requested id.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/Assets.h"
#include "engine/data/Files.h"

namespace engine {

TextAsset TextAsset::Find(std::string_view id) {
    const std::string name(id);
    for (const char* extension : {"", ".json", ".csv", ".txt"})
        if (auto text = ReadFile(AssetFolder() / "texts" / (name + extension))) return {name, std::move(*text)};
    return {};
}

}  // namespace engine
