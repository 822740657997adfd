#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kMegabyte = 1024 * kKilobyte;

/// Far more than any file that comes with the game, and still a read that memory holds easily. A file
/// of the player's, or one in a folder that others may write to, names a bound of its own kind.
constexpr std::size_t kMostFileBytes = 64 * kMegabyte;

/// What a read found: the content of a regular file, or why there is none. A file that is not there has
/// no fault.
struct FileRead {
    std::optional<std::string> content;
    std::string fault;
};

/// Reads a regular file of at most `mostBytes`, by way of any links. Anything else is refused: a folder,
/// a pipe or a device, a larger file, or one that cannot be read. None of them can hold the read up.
FileRead ReadFileOrFault(const std::filesystem::path& path, std::size_t mostBytes = kMostFileBytes);

/// The content, as `ReadFileOrFault` gives it, with a refusal logged as an error.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t mostBytes = kMostFileBytes);

/// Creates the file and its folders, or replaces it so that a crash leaves either the old content
/// or the new. It is written into a new draft beside it, which no link or file that is already there
/// can stand for, and then renamed over it, so that a link where the file was is replaced, never
/// followed. A failure is logged as an error and gives false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Removes the drafts that writes of `files`, which were stopped, as by a kill, left in the folder, once
/// they are a day old: a write still going on has a newer one. `files` are names within the folder, those
/// that the caller writes there; a draft of any other file is somebody else's, even in the same form. Only
/// regular files with a draft's name go, and never what a link leads to.
void RemoveStaleDrafts(const std::filesystem::path& folder, const std::vector<std::string>& files);

}  // namespace engine
