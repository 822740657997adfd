#include "foundation/data/DataCache.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "platform/Http.h"

namespace fs = std::filesystem;

namespace {

/// Makes the renames in a folder last through a power cut, as far as the file system allows.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool RemoveAll(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) engine::LogError("Cannot remove {} : {}", path.string(), error.message());
    return !error;
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) engine::LogError("Cannot rename {} to {} : {}", from.string(), to.filename().string(), error.message());
    return !error;
}

/// Every cached file came from a download, so one larger than a download may be is not the game's.
std::optional<std::string> ReadCached(const fs::path& file) {
    return engine::ReadFile(file, platform::Http::kMostBodyBytes);
}

}  // namespace

const std::string DataCache::kIndexFile = "Init.json";

DataCache::DataCache(const fs::path& folder, const std::string& language)
    : _indexPath(folder / kIndexFile),
      _folder(folder / language),
      _draft(folder / (language + ".draft")),
      _new(folder / (language + ".new")),
      _old(folder / (language + ".old")) {}

void DataCache::Recover() const {
    if (Exists(_draft)) RemoveAll(_draft);
    if (Exists(_new)) Install();
    // Left by a stop between the two renames, or by a new copy that could not take its place.
    if (Exists(_old)) {
        if (Exists(_folder))
            RemoveAll(_old);
        else
            Rename(_old, _folder);
    }
    // Left by a stop just after the new copy took its place.
    if (Exists(_folder / kIndexFile)) PlaceIndex();
}

std::optional<std::string> DataCache::ReadIndex() const {
    return ReadCached(Exists(_folder / kIndexFile) ? _folder / kIndexFile : _indexPath);
}

std::optional<std::string> DataCache::Read(const std::string& name) const {
    return ReadCached(_folder / name);
}

bool DataCache::Replace(const std::string& index, const Files& files) const {
    if (Holds(index, files)) return true;
    if (!WriteDraft(index, files)) {
        RemoveAll(_draft);
        return false;
    }
    // The moment from which the new copy counts: a start after it finishes the replacement.
    if (!Rename(_draft, _new)) {
        RemoveAll(_draft);
        return false;
    }
    SyncFolder(_new.parent_path());
    return Install();
}

bool DataCache::Holds(const std::string& index, const Files& files) const {
    if (ReadIndex() != index) return false;
    return std::ranges::all_of(files, [this](const auto& file) { return Read(file.first) == file.second; });
}

bool DataCache::WriteDraft(const std::string& index, const Files& files) const {
    if (Exists(_draft) && !RemoveAll(_draft)) return false;
    for (const auto& [name, text] : files)
        if (!engine::WriteFileAtomically(_draft / name, text)) return false;
    if (!engine::WriteFileAtomically(_draft / kIndexFile, index)) return false;

    // A start reads the files as this does, and must find exactly the texts that passed the checks.
    const auto readsBack = [this](const std::string& name, const std::string& text) {
        if (ReadCached(_draft / name) == text) return true;
        engine::LogError("{} : reads back otherwise than it was written", (_draft / name).string());
        return false;
    };
    for (const auto& [name, text] : files)
        if (!readsBack(name, text)) return false;
    if (!readsBack(kIndexFile, index)) return false;
    SyncFolder(_draft);
    return true;
}

/// Each step can be repeated, so that a start after a stop at any of them ends the same way. The index
/// comes inside the new copy, so that one rename puts it in place with its files.
bool DataCache::Install() const {
    if (!ReadCached(_new / kIndexFile)) {
        engine::LogError("{} : has no index, and is thrown away", _new.string());
        RemoveAll(_new);
        return false;
    }
    // Without the folder, the old copy is the only one there is.
    if (Exists(_folder)) {
        if (Exists(_old) && !RemoveAll(_old)) return false;
        if (!Rename(_folder, _old)) return false;
    }
    if (!Rename(_new, _folder)) {
        if (Exists(_old)) Rename(_old, _folder);
        return false;
    }
    SyncFolder(_folder.parent_path());
    RemoveAll(_old);
    return PlaceIndex();
}

/// Moves the index out of the folder to its place beside it, where it has always been kept. Until then
/// the index is read inside the folder, which the one beside it does not yet match.
bool DataCache::PlaceIndex() const {
    const std::optional<std::string> index = ReadCached(_folder / kIndexFile);
    if (!index) return false;
    if (ReadCached(_indexPath) != index && !engine::WriteFileAtomically(_indexPath, *index)) return false;
    // The folder's files are the listed ones alone, as they always were.
    std::error_code ignored;
    fs::remove(_folder / kIndexFile, ignored);
    return true;
}
