#include "platform/PreferenceFile.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace platform {

namespace {

/// Another program may hold the file for a moment: a backup, or someone looking into the save.
constexpr int kOpenTimeoutMilliseconds = 5000;

/// Fold the journal into the file every 32 pages (128 KB), and cut it back to that size afterwards.
constexpr const char* kJournalLimits = "PRAGMA wal_autocheckpoint=32; PRAGMA journal_size_limit=131072";
/// The entries, and the names of the notices of damage that the player has not yet been shown.
constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); "
    "CREATE TABLE IF NOT EXISTS notices(name TEXT PRIMARY KEY)";

/// A wait for another program's lock, until its deadline or until it is called off.
struct Wait {
    std::chrono::steady_clock::time_point deadline;
    const std::function<bool()>& isCalledOff;
};

/// SQLite asks this each time it finds the lock taken: nonzero to try again.
int WaitForLock(void* waiting, int /*tries*/) {
    constexpr std::chrono::milliseconds kNap(10);
    const auto& wait = *static_cast<const Wait*>(waiting);
    if ((wait.isCalledOff && wait.isCalledOff()) || std::chrono::steady_clock::now() >= wait.deadline) return 0;
    std::this_thread::sleep_for(kNap);
    return 1;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Another program may have stored what the game never does. A number beyond an int, or a BLOB, is read as
/// the text that SQLite gives for it, its digits or its very bytes: whoever reads it then judges it whole.
/// A REAL is read as a float where a float holds it, as every one that the game writes; otherwise as a
/// whole number where it is one, and as it is where it is not, so that nothing of it is lost.
Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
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

/// The place of a row in a walk of the table, by its number, or of the key index, by its key.
sqlite3_int64 PlaceOf(sqlite3_int64 number, const std::string& /*key*/, sqlite3_int64 /*from*/) {
    return number;
}

std::string PlaceOf(sqlite3_int64 /*number*/, const std::string& key, const std::string& /*from*/) {
    return key;
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, sqlite3_int64 value) {
    return sqlite3_bind_int64(statement, index, value);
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

PreferenceFile::PreferenceFile(const std::filesystem::path& path, int flags) {
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Check(result);
    sqlite3_busy_timeout(database, kOpenTimeoutMilliseconds);
}

PreferenceFile::PreferenceFile(const std::filesystem::path& path, Entries& entries, Keys& notices)
    : PreferenceFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* database = _database.get();
    // Closing would fold the journal into the file, which must not happen to a damaged one.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        ReadNotices(notices);
        ReadAll(entries);
        CheckIntegrity();
    } catch (const Damaged&) {
        // A walk of the table may have read rows that no lookup reads, and stopped short of others.
        ReadByLookups(entries);
        throw;
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    // By default the journal grows to 4 MB before it is folded in, a thousand times the save itself:
    // on a nearly full disk that alone would stop every save.
    Execute(kJournalLimits);
    Execute(kTables);
    _isRescued = HasTable("rescue");
    _store = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    _erase = Prepare("DELETE FROM prefs WHERE key = ?");
    _owe = Prepare("INSERT OR IGNORE INTO notices(name) VALUES(?)");
    _settle = Prepare("DELETE FROM notices WHERE name = ?");
    // A frame must not wait for another program's lock: the flush fails, and a later one tries again.
    sqlite3_busy_timeout(database, 0);
}

void PreferenceFile::Create(const std::filesystem::path& path, const Entries& entries, const Keys& notices,
                            const std::string& aside) {
    PreferenceFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A file that a kill left half written is never used, but removed: it needs no journal. Its writes
    // are on the disk before it is taken up.
    file.Execute("PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL; BEGIN IMMEDIATE");
    file.Execute(kTables);
    file.Execute("CREATE TABLE rescue(aside TEXT)");
    file._store = file.Prepare("INSERT INTO prefs(key, value) VALUES(?, ?)");
    file._owe = file.Prepare("INSERT INTO notices(name) VALUES(?)");
    for (const auto& [key, value] : entries) file.WriteEntry(key, &value);
    for (const std::string& name : notices) file.WriteNotice(name, true);
    Statement record = file.Prepare("INSERT INTO rescue(aside) VALUES(?)");
    file.Check(Bind(record.get(), 1, aside));
    file.Step(record);
    file.Execute("COMMIT");
}

std::string PreferenceFile::ReadAside(const std::filesystem::path& path) {
    PreferenceFile file(path, SQLITE_OPEN_READONLY);
    Statement aside = file.Prepare("SELECT aside FROM rescue");
    if (!file.Step(aside)) throw Damaged("it does not say where its damaged file goes");
    return ColumnText(aside.get(), 0);
}

void PreferenceFile::ReadAll(Entries& entries) {
    if (!HasTable("prefs")) return;
    Statement rows = Prepare("SELECT rowid, key, value FROM prefs ORDER BY rowid");
    for (sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min(); Step(rows);) {
        // Out of order, the rows come from a damaged page.
        const sqlite3_int64 row = sqlite3_column_int64(rows.get(), 0);
        if (row <= last) throw Damaged("the rows are out of order");
        last = row;
        entries[ColumnText(rows.get(), 1)] = ColumnValue(rows.get(), 2);
    }
}

/// What the walks of a damaged table and of its key index have found.
struct PreferenceFile::Walks {
    std::set<sqlite3_int64> numbers;
    Keys keys;
    /// The places found that no walk has started from yet.
    std::vector<sqlite3_int64> numberStarts;
    std::vector<std::string> keyStarts;
    /// The rows that each walk has read.
    std::set<sqlite3_int64> walkedNumbers;
    Keys walkedKeys;
};

void PreferenceFile::ReadByLookups(Entries& entries) {
    // The rows' numbers come from two walks, which damage ends: one of the table in the order of the
    // numbers, and one of the key index in the order of the keys. The index lies in pages of its own, so
    // the one goes on where the other is damaged. Each walk starts again from every place that the other
    // has found and that it has not read itself, and stops at a row that it has read before: no walk
    // reads a row twice, and none starts twice from one place.
    Walks walks;
    Statement table = Prepare("SELECT rowid, key FROM prefs WHERE rowid >= ? ORDER BY rowid");
    Walk(table, std::numeric_limits<sqlite3_int64>::min(), walks.walkedNumbers, walks);
    std::optional<Statement> index;
    try {
        index = Prepare("SELECT rowid, key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key >= ? ORDER BY key");
    } catch (const Damaged&) {
        // Another program's table, without the index.
    }
    if (index) Walk(*index, std::string(), walks.walkedKeys, walks);
    while (index && !(walks.numberStarts.empty() && walks.keyStarts.empty())) {
        if (!walks.numberStarts.empty()) {
            const sqlite3_int64 start = walks.numberStarts.back();
            walks.numberStarts.pop_back();
            if (!walks.walkedNumbers.contains(start)) Walk(table, start, walks.walkedNumbers, walks);
        }
        if (!walks.keyStarts.empty()) {
            const std::string start = std::move(walks.keyStarts.back());
            walks.keyStarts.pop_back();
            if (!walks.walkedKeys.contains(start)) Walk(*index, start, walks.walkedKeys, walks);
        }
    }
    LookUp(walks.numbers, entries);
}

template <class Place, class Walked>
void PreferenceFile::Walk(const Statement& rows, const Place& from, Walked& walked, Walks& walks) {
    sqlite3_reset(rows.get());
    Check(Bind(rows.get(), 1, from));
    try {
        // The first column is the number, and the second the key.
        for (std::optional<Place> last; Step(rows);) {
            const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 0);
            std::string key = ColumnText(rows.get(), 1);
            Place here = PlaceOf(number, key, from);
            // A row out of order comes from a damaged page, where the walk stops; a lookup may still read it.
            const bool isInOrder = !last || *last < here;
            if (walks.numbers.insert(number).second) walks.numberStarts.push_back(number);
            if (walks.keys.insert(key).second) walks.keyStarts.push_back(std::move(key));
            if (!isInOrder || !walked.insert(here).second) return;
            last = std::move(here);
        }
    } catch (const Damaged&) {
    }
}

void PreferenceFile::LookUp(const std::set<sqlite3_int64>& numbers, Entries& entries) {
    entries.clear();
    // Ascending, so that of two rows with one key the later write is kept.
    Statement lookup = Prepare("SELECT key, value FROM prefs WHERE rowid = ?");
    for (sqlite3_int64 row : numbers) {
        sqlite3_reset(lookup.get());
        Check(sqlite3_bind_int64(lookup.get(), 1, row));
        try {
            if (!Step(lookup)) continue;
            entries[ColumnText(lookup.get(), 0)] = ColumnValue(lookup.get(), 1);
        } catch (const Damaged&) {
            // A row on a damaged page.
        }
    }
}

void PreferenceFile::ReadNotices(Keys& notices) {
    try {
        if (!HasTable("notices")) return;
        Statement names = Prepare("SELECT name FROM notices");
        while (Step(names)) notices.insert(ColumnText(names.get(), 0));
    } catch (const Damaged&) {
        // What is damaged is found again by the check of the whole file.
    }
}

bool PreferenceFile::HasTable(const char* name) {
    Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    Check(sqlite3_bind_text(table.get(), 1, name, -1, SQLITE_STATIC));
    return Step(table);
}

void PreferenceFile::CheckIntegrity() {
    Statement check = Prepare("PRAGMA integrity_check(1)");
    std::string verdict = Step(check) ? ColumnText(check.get(), 0) : "";
    if (verdict != "ok") throw Damaged(verdict);
}

void PreferenceFile::Write(const Entries& entries, const Keys& changed, const Keys& notices, const Keys& changedNotices,
                           std::chrono::milliseconds patience, const std::function<bool()>& isCalledOff) {
    // Only taking the lock may have to wait, in short sleeps, after each of which the wait can be called off.
    Wait wait{std::chrono::steady_clock::now() + patience, isCalledOff};
    if (patience.count() > 0) sqlite3_busy_handler(_database.get(), WaitForLock, &wait);
    const int began = sqlite3_exec(_database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(_database.get(), 0);
    Check(began);
    try {
        for (const std::string& key : changed) {
            auto entry = entries.find(key);
            WriteEntry(key, entry == entries.end() ? nullptr : &entry->second);
        }
        for (const std::string& name : changedNotices) WriteNotice(name, notices.contains(name));
        // A rescued file's record of where the damaged one went is of no use once it is in that one's place.
        if (_isRescued) Execute("DROP TABLE rescue");
        Execute("COMMIT");
        _isRescued = false;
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

void PreferenceFile::WriteNotice(const std::string& name, bool isOwed) {
    sqlite3_stmt* statement = isOwed ? _owe.get() : _settle.get();
    Check(Bind(statement, 1, name));
    sqlite3_step(statement);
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
