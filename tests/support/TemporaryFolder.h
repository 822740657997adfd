#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/Files.h"

/// A new, empty folder that is removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& file, std::string_view text) const {
        engine::WriteFileAtomically(_path / file, text);
    }

private:
    std::filesystem::path _path;
};
