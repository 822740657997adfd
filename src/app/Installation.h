#pragma once

#include <filesystem>

namespace app {

/// The folder that holds "assets" and "data": the program's own, or "../share/velmora" from there.
/// Throws `engine::Error` when it is neither.
std::filesystem::path InstalledFolder();

}  // namespace app
