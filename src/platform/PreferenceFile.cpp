#include "platform/PreferenceFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace platform {

namespace {

/// Another program may hold the file for a moment: a backup, or someone looking into the save.
constexpr int kOpenTimeoutMilliseconds = 5000;
/// Fold the journal into the file every 32 pages (128 KB), and cut it back to that size afterwards.
constexpr const char* kJournalLimits = "PRAGMA wal_autocheckpoint=32; PRAGMA journal_size_limit=131072";

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Another program may have stored what the game never does. A number beyond an int, or a BLOB, is read as
/// the text that SQLite gives for it, its digits or its very bytes: whoever reads it then judges it whole.
/// A REAL is read as a float where a float holds it, as every one that the game writes; otherwise as a
/// whole number where it is one, and as it is where it is not, so that nothing of it is lost.
std::optional<Preferences::Value> ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, column);
            if (value < INT_MIN || value > INT_MAX) return ColumnText(row, column);
            return static_cast<int>(value);
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, column);
            const bool isFloat = std::isinf(value) || (std::abs(value) <= std::numeric_limits<float>::max() &&
                                                       static_cast<double>(static_cast<float>(value)) == value);
            if (isFloat) return static_cast<float>(value);
            if (std::trunc(value) == value && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
            return value;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: return ColumnText(row, column);
        default: return std::monostate();
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::monostate /*null*/) {
    return sqlite3_bind_null(statement, index);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(const std::filesystem::path& path, Entries& entries) {
    sqlite3* database = nullptr;
    int result = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    Check(result);
    sqlite3_busy_timeout(database, kOpenTimeoutMilliseconds);

    // Closing would fold the journal into the file, which must not happen to a damaged one.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ReadAll(entries);
    CheckIntegrity();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    // By default the journal grows to 4 MB before it is folded in, a thousand times the save itself:
    // on a nearly full disk that alone would stop every save.
    Execute(kJournalLimits);
    Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    _store = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    _erase = Prepare("DELETE FROM prefs WHERE key = ?");
    // A frame must not wait for another program's lock: the flush fails, and a later one tries again.
    sqlite3_busy_timeout(database, 0);
}

void PreferenceFile::ReadAll(Entries& entries) {
    if (!Step(Prepare("SELECT 1 FROM sqlite_master"))) return;
    // The value comes in the column after the key.
    auto keep = [&entries](const Statement& row, int keyColumn) {
        if (auto value = ColumnValue(row.get(), keyColumn + 1))
            entries[ColumnText(row.get(), keyColumn)] = std::move(*value);
    };
    // A damaged page ends a walk of the table, so the walk goes on in the order of the rows from the
    // first place past the damage that can be reached: every row that can be read is read.
    Statement rows = Prepare("SELECT rowid, key, value FROM prefs WHERE rowid > ? ORDER BY rowid");
    // The walk goes on past that place, so a row there is looked up alone. Often it is the first row
    // of the page after the damaged one: a walk that starts just before it is led into the damage.
    Statement place = Prepare("SELECT key, value FROM prefs WHERE rowid = ?");
    std::optional<std::string> damage;
    for (std::optional<sqlite3_int64> after = std::numeric_limits<sqlite3_int64>::min(); after;) {
        try {
            sqlite3_reset(rows.get());
            Check(sqlite3_bind_int64(rows.get(), 1, *after));
            while (Step(rows)) {
                // Out of order, the rows come from a damaged page, which might lead round in a circle.
                const sqlite3_int64 row = sqlite3_column_int64(rows.get(), 0);
                if (row <= *after) throw Damaged("the rows are out of order");
                after = row;
                keep(rows, 1);
            }
            break;
        } catch (const Damaged& error) {
            if (!damage) damage = error.what();
            after = ReachablePast(*after);
            if (!after) break;
            sqlite3_reset(place.get());
            sqlite3_bind_int64(place.get(), 1, *after);
            if (sqlite3_step(place.get()) == SQLITE_ROW) keep(place, 0);
        }
    }
    if (damage) throw Damaged(*damage);
}

std::optional<sqlite3_int64> PreferenceFile::ReachablePast(sqlite3_int64 last) {
    Statement probe = Prepare("SELECT rowid FROM prefs WHERE rowid > ? ORDER BY rowid LIMIT 1");
    auto isReachable = [&](sqlite3_int64 after) {
        sqlite3_reset(probe.get());
        sqlite3_bind_int64(probe.get(), 1, after);
        const int result = sqlite3_step(probe.get());
        return result == SQLITE_ROW || result == SQLITE_DONE;
    };
    // Rows are numbered from 1. Doubling the step finds a place past the damage, and halving the
    // distance back finds the first one.
    sqlite3_int64 low = std::max<sqlite3_int64>(last, 0);
    sqlite3_int64 high = 0;
    const sqlite3_int64 room = std::numeric_limits<sqlite3_int64>::max() - low;
    for (sqlite3_int64 step = 1;; step *= 2) {
        if (isReachable(low + step)) {
            high = low + step;
            low += step / 2;
            break;
        }
        if (step > room / 2) return std::nullopt;
    }
    while (high - low > 1) {
        const sqlite3_int64 middle = low + (high - low) / 2;
        (isReachable(middle) ? high : low) = middle;
    }
    return high;
}

void PreferenceFile::CheckIntegrity() {
    Statement check = Prepare("PRAGMA integrity_check(1)");
    std::string verdict = Step(check) ? ColumnText(check.get(), 0) : "";
    if (verdict != "ok") throw Damaged(verdict);
}

void PreferenceFile::Write(const Entries& entries, const Keys& changed, std::chrono::milliseconds patience) {
    // Only taking the lock may have to wait.
    sqlite3_busy_timeout(_database.get(), static_cast<int>(patience.count()));
    const int began = sqlite3_exec(_database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(_database.get(), 0);
    Check(began);
    try {
        for (const std::string& key : changed) {
            auto entry = entries.find(key);
            WriteEntry(key, entry == entries.end() ? nullptr : &entry->second);
        }
        Execute("COMMIT");
    } catch (const engine::Error&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::WriteEntry(const std::string& key, const Preferences::Value* value) {
    sqlite3_stmt* statement = value ? _store.get() : _erase.get();
    Check(Bind(statement, 1, key));
    if (value) Check(std::visit([statement](const auto& held) { return Bind(statement, 2, held); }, *value));
    sqlite3_step(statement);
    // Resetting repeats the step's failure, and leaves the statement usable either way.
    Check(sqlite3_reset(statement));
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool PreferenceFile::Step(const Statement& statement) {
    int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK) return;
    std::string message = sqlite3_errmsg(_database.get());
    // The statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
    throw engine::Error(message);
}

}  // namespace platform
