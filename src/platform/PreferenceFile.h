#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Error.h"
#include "platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The SQLite database behind the preferences. Failures are thrown as `engine::Error`.
class PreferenceFile {
public:
    using Entries = std::map<std::string, Preferences::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// The content is at fault, not the disk or the permissions.
    class Damaged : public engine::Error {
    public:
        using engine::Error::Error;
    };

    /// Adds the file's entries to `entries`, and the names of the notices that it owes to `notices`. On
    /// `Damaged` the file is unchanged, and `entries` holds every row that a lookup of it still reads.
    PreferenceFile(const std::filesystem::path& path, Entries& entries, Keys& notices);

    /// Writes a new file, which must not be there yet, whole in one synced transaction. It holds the
    /// entries and the notices, and names `aside`, where the damaged file that it replaces is to go.
    static void Create(const std::filesystem::path& path, const Entries& entries, const Keys& notices,
                       const std::string& aside);
    /// The `aside` of a file that `Create` wrote.
    static std::string ReadAside(const std::filesystem::path& path);

    /// Stores the `changed` entries and notices, and deletes those that are gone, in one transaction.
    /// Waits up to `patience` for another program's lock on the file, unless `isCalledOff` says to stop.
    void Write(const Entries& entries, const Keys& changed, const Keys& notices, const Keys& changedNotices,
               std::chrono::milliseconds patience = {}, const std::function<bool()>& isCalledOff = {});

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    /// Opens the file as SQLite's `flags` say, and reads nothing of it.
    PreferenceFile(const std::filesystem::path& path, int flags);

    void ReadAll(Entries& entries);
    struct Walks;

    /// Reads every row that a lookup by its number reads, wherever the file is damaged.
    void ReadByLookups(Entries& entries);
    /// Walks the rows from the place `from` on, in the order of the numbers or of the keys, until it comes
    /// to damage or to a row in `walked`, the rows that walks in that order have read.
    template <class Place, class Walked>
    void Walk(const Statement& rows, const Place& from, Walked& walked, Walks& walks);
    /// Replaces the entries with the rows that a lookup of each number reads.
    void LookUp(const std::set<long long>& numbers, Entries& entries);
    void ReadNotices(Keys& notices);
    void CheckIntegrity();
    void WriteEntry(const std::string& key, const Preferences::Value* value);
    void WriteNotice(const std::string& name, bool isOwed);
    bool HasTable(const char* name);
    Statement Prepare(const char* sql);
    /// Says whether there is a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _database;
    Statement _store;
    Statement _erase;
    Statement _owe;
    Statement _settle;
    /// Whether the file still holds the record that `Create` wrote.
    bool _isRescued = false;
};

}  // namespace platform
