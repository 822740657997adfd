#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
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
