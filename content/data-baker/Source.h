#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Json = nlohmann::ordered_json;

/// A mistake in a source file. Its message begins with the file.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

/// The JSON files of a folder, sorted.
std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder);

/// Refuses an object that has a key twice, which a JSON reader would let pass.
Json ReadSource(const std::filesystem::path& file);

/// Gives what `read` makes of the file's content. Whatever it throws becomes a `SourceError` of that file.
template <class Read>
auto Interpret(const std::filesystem::path& file, Read read) {
    const Json source = ReadSource(file);
    try {
        return read(source);
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

/// Throws `std::invalid_argument` on any other key but "note": a misspelt one would silently do nothing.
void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> keys);
