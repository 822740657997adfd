/*
 * Finds and parses the JSON sources and refuses keys that are repeated or unknown.
 */
#include "Source.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

std::vector<fs::path> ListSources(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder))
        if (file.extension() == ".json") files.push_back(file);
    // A directory is listed in no particular order, so sorting keeps the result the same from run
    // to run.
    std::ranges::sort(files);
    return files;
}

Json ReadSource(const fs::path& file) {
    // One set of keys for each object still open, the innermost last, so a key may recur in a
    // nested or neighbouring object.
    std::vector<std::set<std::string>> openObjects;
    auto checkKeys = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            throw SourceError(file, parsed.dump() + " is defined twice");
        return true;
    };
    try {
        return Json::parse(std::ifstream(file), checkKeys);
    } catch (const Json::exception& error) {
        // The SourceError from checkKeys is not a Json::exception, so it passes by and does not
        // get the file's name twice.
        throw SourceError(file, error.what());
    }
}

void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items())
        if (key != "note" && std::ranges::find(keys, key) == keys.end())
            throw std::invalid_argument("unknown key \"" + key + "\"");
}
