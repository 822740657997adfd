#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

/// Where the engine's log lines go. The file and the lists in memory are all bounded in size.
namespace platform::GameLog {

/// From now on lines go to `file`, and those of `echoFrom` and above to standard error too.
/// Throws `Refusal` when the file cannot be written.
void Open(const std::filesystem::path& file, engine::LogLevel echoFrom);

/// The latest lines since `Open`.
const std::deque<std::string>& Lines();
/// The first errors, and lines that report a missing asset. Ordinary lines never push them out.
const std::deque<std::string>& Errors();

}  // namespace platform::GameLog
