#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the file and its folders, or replaces it so that a crash leaves either the old content
/// or the new. A failure is logged as an error and gives false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
