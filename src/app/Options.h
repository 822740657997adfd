#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace app {

enum class Program { Window, Driver };

struct Options {
    platform::Settings settings;
    /// The driver's script; empty for standard input.
    std::filesystem::path script;
    /// The window's: how many frames to show before quitting, so that a start can be timed.
    std::optional<int> frames;
    /// The answer to `--help` or `--version`, to be printed instead of running the game.
    std::optional<std::string> reply;
};

/// Reads the arguments after the program's name, the configuration file that they name, and the
/// defaults that the environment gives. Throws `engine::Error`, in one line, when they are wrong.
Options ParseOptions(Program program, const std::vector<std::string>& arguments);

}  // namespace app
