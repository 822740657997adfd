#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/Files.h"

/// A new, empty folder that is removed with the object.
class TemporaryFolder {
public:
    /// Where the disk is not what a test is about, and a sync of each write would only measure the disk:
    /// in memory, where the machine has a folder for that.
    enum class Place { kDisk, kMemory };

    explicit TemporaryFolder(Place place = Place::kDisk) {
        std::filesystem::path base = std::filesystem::temp_directory_path();
        if (std::error_code ignored; place == Place::kMemory && std::filesystem::is_directory("/dev/shm", ignored))
            base = "/dev/shm";
        std::string pattern = base / "velmora-XXXXXX";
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
