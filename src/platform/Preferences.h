#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The player's key-value store: one namespace, with a type for each entry. Reading an entry as
/// another type gives the fallback, and writing it as another type replaces it.
///
/// It lives in memory until a file is opened. What has been flushed survives the process being killed.
namespace platform::Preferences {

/// The game stores the first three. The last two are what another program may have left in the file, a REAL
/// that no float holds and a NULL: they are read as they are, and written back only as they were read.
using Value = std::variant<int, float, std::string, double, std::monostate>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Find(std::string_view key);
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes all changes, or none. A failure is logged and gives false; the next flush tries again. While
/// flushes are held, by `AllOrNothing`, it writes nothing and gives true.
/// A frame must not freeze, so this does not wait for another program's lock on the file.
bool Flush();

/// For the last flush, when no frame is waiting: waits up to `patience` for another program's lock, or
/// until `isCalledOff` says to stop waiting, and throws `engine::Error` when the changes still cannot be
/// written. They are kept for another try.
void FlushWaiting(std::chrono::milliseconds patience, const std::function<bool()>& isCalledOff = {});

/// Runs `change` with every flush held, then flushes what it has set as one write. If it throws, none of
/// that is kept, not even what an `AllOrNothing` within it has finished.
void AllOrNothing(const std::function<void()>& change);

/// Replaces what is in memory with the file's entries, creating the file when there is none.
/// A damaged file is replaced, in one step that a kill cannot split, by a new one of every entry that a
/// lookup still reads, and kept aside under another name, of which a notice is owed: the result is then
/// where the damaged one went. Throws `Refusal` when the file cannot be used.
std::optional<std::filesystem::path> Open(const std::filesystem::path& file);

/// The notices of damage that the player has not yet been shown, each by the name that it tells of: a
/// damaged file kept aside, or the key of a value's copy. They are stored, and flushed, with the entries.
std::vector<std::string> OwedNotices();
void OweNotice(const std::string& name);
/// Once the player has seen it.
void SettleNotice(const std::string& name);

}  // namespace platform::Preferences
