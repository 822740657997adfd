#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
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

    /// Adds the file's entries to `entries`. On `Damaged` the file is unchanged, and `entries` holds
    /// what could be read.
    PreferenceFile(const std::filesystem::path& path, Entries& entries);

    /// Stores the `changed` entries, and deletes those that are gone, in one transaction. Waits up to
    /// `patience` for another program's lock on the file.
    void Write(const Entries& entries, const Keys& changed, std::chrono::milliseconds patience = {});

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void ReadAll(Entries& entries);
    /// The first place after the row `last` from which the rows that follow can be read; none when
    /// there is no such place.
    std::optional<long long> ReachablePast(long long last);
    void CheckIntegrity();
    void WriteEntry(const std::string& key, const Preferences::Value* value);
    Statement Prepare(const char* sql);
    /// Says whether there is a row.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _database;
    Statement _store;
    Statement _erase;
};

}  // namespace platform
