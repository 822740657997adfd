#include "platform/Preferences.h"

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
std::optional<std::string> WriteChanges(std::chrono::milliseconds patience) {
    Store& store = TheStore();
    try {
        if (store.file && !store.changed.empty()) store.file->Write(store.entries, store.changed, patience);
    } catch (const engine::Error& error) {
        // The game flushes many times a second, so a full disk or a locked file is reported once.
        if (!std::exchange(store.isFailing, true)) engine::LogError("Cannot save the preferences: {}", error.what());
        return error.what();
    }
    if (std::exchange(store.isFailing, false)) engine::Log("The preferences are being saved again");
    store.changed.clear();
    return std::nullopt;
}

/// Renames the database and its journals to a name that no earlier damaged file has.
fs::path MoveAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"-wal", "-shm", "-journal", ""})
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    return aside;
}

std::optional<fs::path> OpenOrReplace(const fs::path& file) {
    Store& store = TheStore() = Store();
    try {
        store.file = std::make_unique<PreferenceFile>(file, store.entries);
        return std::nullopt;
    } catch (const PreferenceFile::Damaged& damage) {
        fs::path aside = MoveAside(file);
        engine::LogWarning("{} is damaged ({}) and has been kept as {}", file.string(), damage.what(), aside.string());
        store.file = std::make_unique<PreferenceFile>(file, store.entries);
        for (const auto& [key, value] : store.entries) store.changed.insert(key);
        Flush();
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

void FlushWaiting(std::chrono::milliseconds patience) {
    if (std::optional<std::string> failure = WriteChanges(patience)) throw engine::Error(*failure);
}

void AllOrNothing(const std::function<void()>& change) {
    Store& store = TheStore();
    const bool wasHeld = std::exchange(store.isFlushHeld, true);
    PreferenceFile::Keys changed = store.changed;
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
