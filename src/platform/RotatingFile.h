#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

namespace platform {

/// A file of lines that never grows past a megabyte: a full one becomes "<name>.1.<extension>",
/// in place of the one before. Each line is handed to the system at once.
class RotatingFile {
public:
    /// Appends to `path`. Throws `engine::Error` when it cannot.
    explicit RotatingFile(const std::filesystem::path& path);

    void WriteLine(std::string_view line);

private:
    std::shared_ptr<spdlog::logger> _logger;
};

}  // namespace platform
