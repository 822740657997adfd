/*
 * Reads a folder's JSON sources into one map of texts by key, and copies those whose key is a
 * number into a second map. The constructor does the filling through Add; the other methods only
 * look up, compare or export. Each entry remembers its file, so that an error can name it.
 */
#include "Texts.h"

#include <fmt/format.h>

#include <charconv>

Texts::Texts(const std::filesystem::path& folder) : _language(folder.filename()) {
    for (const auto& file : ListSources(folder)) {
        const Json texts = ReadSource(file);
        if (!texts.is_object()) throw SourceError(file, "must be one object of keys and texts");
        for (const auto& [key, text] : texts.items()) Add(file, key, text);
    }
}

void Texts::Add(const std::filesystem::path& file, const std::string& key, const Json& text) {
    if (!text.is_string()) throw SourceError(file, fmt::format("\"{}\" must be a text", key));
    const auto [entry, isNew] = _entries.try_emplace(key, Entry{text, file});
    if (!isNew) throw SourceError(file, fmt::format("\"{}\" is also defined in {}", key, entry->second.file.string()));

    if (key.find_first_not_of("0123456789") != std::string::npos) return;
    int id = 0;
    std::from_chars(key.data(), key.data() + key.size(), id);
    // Converting back catches what from_chars lets through: "007" gives 7 and so "7", while an
    // empty key, or one too large for an int, leaves 0 and so "0".
    if (std::to_string(id) != key) throw SourceError(file, fmt::format("\"{}\" is not a usable id", key));
    _numbered.emplace(id, text);
}

const std::string* Texts::Find(const std::string& key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second.text;
}

void Texts::RequireAllIn(const Texts& other) const {
    for (const auto& [key, entry] : _entries)
        if (!other.Find(key))
            throw SourceError(entry.file, fmt::format("\"{}\" is missing in {}", key, other._language));
}

Json Texts::ContentText() const {
    Json table = {{"index", Json::array()}, {"text", Json::array()}};
    // The two arrays run in parallel, in ascending order of id because the map is sorted.
    for (const auto& [id, text] : _numbered) {
        table["index"].push_back(id);
        table["text"].push_back(text);
    }
    return table;
}
