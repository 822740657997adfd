#include "platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "platform/PreferenceFile.h"
#include "platform/Refusal.h"

namespace platform::Preferences {

namespace {

namespace fs = std::filesystem;

/// The game's text of the refusal of `Open`.
constexpr int kSaveUnusableText = 2212;

struct Store {
    PreferenceFile::Entries entries;
    PreferenceFile::Keys changed;
    PreferenceFile::Keys notices;
    PreferenceFile::Keys changedNotices;
    std::unique_ptr<PreferenceFile> file;
    /// What each key that a change has set held before it, or nothing where the key was not there.
    using Undo = std::map<std::string, std::optional<Value>, std::less<>>;
    /// One for each `AllOrNothing` that is running, the innermost last.
    std::vector<Undo> undos;
    bool isFailing = false;
    bool isFlushHeld = false;
};

Store& TheStore() {
    return engine::Global<Store>();
}

template <class T>
const T* FindAs(std::string_view key) {
    const auto& entries = TheStore().entries;
    auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// Before a key is set or deleted.
void Remember(std::string_view key) {
    Store& store = TheStore();
    if (store.undos.empty() || store.undos.back().contains(key)) return;
    auto entry = store.entries.find(key);
    store.undos.back().emplace(key, entry == store.entries.end() ? std::nullopt : std::optional(entry->second));
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    auto entry = store.entries.find(key);
    if (entry != store.entries.end() && entry->second == value) return;
    Remember(key);
    store.entries.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

/// Gives the failure, if any. The changes stay for the next try.
std::optional<std::string> WriteChanges(std::chrono::milliseconds patience,
                                        const std::function<bool()>& isCalledOff = {}) {
    Store& store = TheStore();
    try {
        if (store.file && !(store.changed.empty() && store.changedNotices.empty()))
            store.file->Write(store.entries, store.changed, store.notices, store.changedNotices, patience, isCalledOff);
    } catch (const engine::Error& error) {
        // The game flushes many times a second, so a full disk or a locked file is reported once.
        if (!std::exchange(store.isFailing, true)) engine::LogError("Cannot save the preferences: {}", error.what());
        return error.what();
    }
    if (std::exchange(store.isFailing, false)) engine::Log("The preferences are being saved again");
    store.changed.clear();
    store.changedNotices.clear();
    return std::nullopt;
}

/// The file's name with more after it.
fs::path Suffixed(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};

/// A name for the damaged file and its journals that no earlier damaged file has.
fs::path AsideName(const fs::path& file) {
    auto isFree = [](const fs::path& aside) {
        return !fs::exists(fs::symlink_status(aside)) && std::ranges::none_of(kJournals, [&](const char* journal) {
            return fs::exists(fs::symlink_status(Suffixed(aside, journal)));
        });
    };
    fs::path aside = Suffixed(file, ".damaged");
    for (int number = 2; !isFree(aside); ++number) aside = Suffixed(file, fmt::format(".damaged-{}", number));
    return aside;
}

/// So that a rename of the file outlasts a power cut.
void SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || fsync(descriptor) != 0) {
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        throw engine::Error(fmt::format("cannot sync {}: {}", folder.string(), std::strerror(error)));
    }
    close(descriptor);
}

/// The rescue of a damaged file is written whole under the first name, and renamed to the second once it
/// is: from then on it is the save, and every start puts it in the damaged file's place until one has.
fs::path DraftOfRescue(const fs::path& file) {
    return Suffixed(file, ".rescuing");
}

fs::path Rescued(const fs::path& file) {
    return Suffixed(file, ".rescued");
}

/// Puts a rescued file in the place of the damaged one, which is moved to `aside` with its journals first,
/// so that no journal of the damaged file is ever read with the new one. Each step can be taken again.
void PutRescuedInPlace(const fs::path& file, const fs::path& aside) {
    for (const char* journal : kJournals)
        if (fs::exists(fs::symlink_status(Suffixed(file, journal))))
            fs::rename(Suffixed(file, journal), Suffixed(aside, journal));
    if (fs::exists(fs::symlink_status(file))) fs::rename(file, aside);
    fs::rename(Rescued(file), file);
    SyncFolderOf(file);
}

/// Finishes a rescue that a kill stopped once its file was whole.
void FinishRescue(const fs::path& file) {
    if (fs::exists(fs::symlink_status(Rescued(file))))
        PutRescuedInPlace(file, file.parent_path() / PreferenceFile::ReadAside(Rescued(file)));
}

/// Writes the rescue of a damaged file beside it. The rename of the whole draft is the step that a kill
/// cannot split: before it, the next start finds the damaged file and rescues it again. Gives where the
/// damaged file is to go.
fs::path Rescue(const fs::path& file, const PreferenceFile::Entries& entries, PreferenceFile::Keys notices) {
    fs::path aside = AsideName(file);
    notices.insert(aside.filename().string());
    const fs::path draft = DraftOfRescue(file);
    PreferenceFile::Create(draft, entries, notices, aside.filename().string());
    fs::rename(draft, Rescued(file));
    SyncFolderOf(file);
    return aside;
}

std::optional<fs::path> OpenOrReplace(const fs::path& file) {
    Store& store = TheStore() = Store();
    // What a rescue that was stopped left.
    fs::remove(DraftOfRescue(file));
    FinishRescue(file);
    try {
        store.file = std::make_unique<PreferenceFile>(file, store.entries, store.notices);
        return std::nullopt;
    } catch (const PreferenceFile::Damaged& damage) {
        const fs::path aside = Rescue(file, store.entries, store.notices);
        PutRescuedInPlace(file, aside);
        engine::LogWarning("{} is damaged ({}) and has been kept as {}", file.string(), damage.what(), aside.string());
        store = Store();
        store.file = std::make_unique<PreferenceFile>(file, store.entries, store.notices);
        return aside;
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Value> Find(std::string_view key) {
    const auto& entries = TheStore().entries;
    auto entry = entries.find(key);
    if (entry == entries.end()) return std::nullopt;
    return entry->second;
}

bool Has(std::string_view key) {
    return TheStore().entries.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Delete(std::string_view key) {
    Store& store = TheStore();
    if (!store.entries.contains(key)) return;
    Remember(key);
    store.entries.erase(std::string(key));
    store.changed.emplace(key);
}

void DeleteAll() {
    Store& store = TheStore();
    for (const auto& [key, value] : store.entries) {
        Remember(key);
        store.changed.insert(key);
    }
    store.entries.clear();
}

bool Flush() {
    Store& store = TheStore();
    if (store.isFlushHeld) return true;
    return !WriteChanges({});
}

void FlushWaiting(std::chrono::milliseconds patience, const std::function<bool()>& isCalledOff) {
    if (std::optional<std::string> failure = WriteChanges(patience, isCalledOff)) throw engine::Error(*failure);
}

std::vector<std::string> OwedNotices() {
    const auto& notices = TheStore().notices;
    return {notices.begin(), notices.end()};
}

void OweNotice(const std::string& name) {
    Store& store = TheStore();
    if (store.notices.insert(name).second) store.changedNotices.insert(name);
}

void SettleNotice(const std::string& name) {
    Store& store = TheStore();
    if (store.notices.erase(name) != 0) store.changedNotices.insert(name);
}

void AllOrNothing(const std::function<void()>& change) {
    Store& store = TheStore();
    const bool wasHeld = std::exchange(store.isFlushHeld, true);
    PreferenceFile::Keys changed = store.changed;
    PreferenceFile::Keys notices = store.notices;
    PreferenceFile::Keys changedNotices = store.changedNotices;
    store.undos.emplace_back();
    try {
        change();
    } catch (...) {
        for (auto& [key, before] : store.undos.back()) {
            if (before) {
                store.entries.insert_or_assign(key, std::move(*before));
            } else {
                store.entries.erase(key);
            }
        }
        store.changed = std::move(changed);
        store.notices = std::move(notices);
        store.changedNotices = std::move(changedNotices);
        store.undos.pop_back();
        store.isFlushHeld = wasHeld;
        throw;
    }
    Store::Undo done = std::move(store.undos.back());
    store.undos.pop_back();
    // Undone too when the one around it fails. Where that one set a key first, its record is the earlier.
    if (!store.undos.empty()) store.undos.back().merge(done);
    store.isFlushHeld = wasHeld;
    Flush();
}

std::optional<fs::path> Open(const fs::path& file) {
    try {
        return OpenOrReplace(file);
    } catch (const std::runtime_error& error) {
        throw Refusal(kSaveUnusableText, {file.string(), error.what()});
    }
}

}  // namespace platform::Preferences
