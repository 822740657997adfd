#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

/// A file of lines that never grows past a megabyte: a full one becomes "<name>.1.<extension>",
/// in place of the one before. Each line is handed to the system at once; one that cannot be is lost.
/// Only a regular file is written: a link, a pipe or anything else in its place is refused.
class RotatingFile {
public:
    /// Appends to `path`. Throws `Refusal` when it cannot.
    explicit RotatingFile(const std::filesystem::path& path);

    void WriteLine(std::string_view line);

private:
    struct Output;
    // Shared, since a copy of the file writes into the same one.
    std::shared_ptr<Output> _output;
};

}  // namespace platform
