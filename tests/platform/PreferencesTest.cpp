#include "platform/Preferences.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
namespace Preferences = platform::Preferences;

/// Another program's connection to the file.
class Outsider {
public:
    explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &_database); }
    ~Outsider() { sqlite3_close(_database); }

    /// The first column of the last row.
    std::string Run(const char* sql) {
        std::string result;
        auto keep = [](void* kept, int, char** columns, char**) {
            *static_cast<std::string*>(kept) = columns[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(_database, sql, keep, &result, nullptr), SQLITE_OK) << sql;
        return result;
    }

private:
    sqlite3* _database = nullptr;
};

class PreferencesTest : public EngineTest {
protected:
    void CloseFile() { Preferences::Open(_folder.Path() / "other.db"); }

    TemporaryFolder _folder;
    fs::path _file = _folder.Path() / "prefs.db";
};

TEST_F(PreferencesTest, AnEntryHasOneTypeAtATime) {
    Preferences::SetInt("key", 5);
    EXPECT_EQ(Preferences::GetString("key", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetFloat("key", 0.5f), 0.5f);

    Preferences::SetString("key", "5");
    EXPECT_EQ(Preferences::GetInt("key", -1), -1);
    EXPECT_EQ(Preferences::GetString("key"), "5");
    EXPECT_TRUE(Preferences::Flush());
}

TEST_F(PreferencesTest, FlushedChangesComeBackWithTheirTypes) {
    const std::string text("별\0'; DROP TABLE prefs", 23);
    Preferences::Open(_file);
    Preferences::SetInt("int", INT_MIN);
    Preferences::SetFloat("whole", 1.0f);
    Preferences::SetString("digits", "007");
    Preferences::SetString("empty", "");
    Preferences::SetString(text, text);
    Preferences::SetInt("deleted", 1);
    Preferences::Flush();
    Preferences::Delete("deleted");
    Preferences::Flush();
    Preferences::SetInt("unflushed", 1);

    EXPECT_EQ(Preferences::Open(_file), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("int"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.0f);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetString(text), text);
    EXPECT_FALSE(Preferences::Has("deleted"));
    EXPECT_FALSE(Preferences::Has("unflushed"));
    EXPECT_EQ(Outsider(_file).Run("SELECT typeof(value) FROM prefs WHERE key = 'whole'"), "real");
}

std::string TextFor(int count) {
    return std::string(static_cast<std::size_t>(count % 50) * 200, 'x') + std::to_string(count);
}

[[noreturn]] void WriteUntilKilled(const fs::path& file, int reports) {
    Preferences::Open(file);
    for (int count = Preferences::GetInt("count") + 1;; ++count) {
        Preferences::SetInt("count", count);
        Preferences::SetString("text", TextFor(count));
        if (!Preferences::Flush() || write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, AKilledWriterLosesNothingThatItFlushed) {
    int reported = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(_file, ends[1]);
        close(ends[1]);
        // Every other round gets as far as writing, however busy the machine; the rest may die while opening.
        if (round % 2 == 1) {
            EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random().Range(0, 20000)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);

        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(Preferences::Open(_file), std::nullopt);
        int count = Preferences::GetInt("count");
        ASSERT_GE(count, reported);
        ASSERT_EQ(Preferences::GetString("text", TextFor(0)), TextFor(count)) << "half of a flush was stored";
        CloseFile();
    }
}

TEST_F(PreferencesTest, TheJournalStaysSmallHoweverOftenTheGameSaves) {
    // About as much as a late game holds, rewritten as often as a long battle does.
    Preferences::Open(_file);
    for (int flush = 0; flush < 3000; ++flush) {
        Preferences::SetInt("user_gold", flush);
        Preferences::SetString("user_animal_inventory", std::string(4000 + flush % 7, 'x'));
        ASSERT_TRUE(Preferences::Flush());
    }
    EXPECT_LE(fs::file_size(fs::path(_file) += "-wal"), 256 * 1024);
    CloseFile();
    Preferences::Open(_file);
    EXPECT_EQ(Preferences::GetInt("user_gold"), 2999);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideUnchanged) {
    Preferences::Open(_file);
    for (int i = 0; i < 200; ++i) Preferences::SetString(fmt::format("key{:03}", i), std::string(100, 'x'));
    Preferences::Flush();
    CloseFile();
    const std::string sound = *engine::ReadFile(_file);
    const std::string badLastPage = sound.substr(0, sound.size() - 4096) + std::string(4096, '\xff');

    std::set<fs::path> kept;
    for (const std::string& content : {std::string("no database"), sound.substr(0, sound.size() / 2), badLastPage}) {
        _folder.Write("prefs.db", content);
        std::optional<fs::path> aside = Preferences::Open(_file);
        ASSERT_TRUE(aside);
        EXPECT_TRUE(engine::ReadFile(*aside) == content);
        EXPECT_TRUE(kept.insert(*aside).second) << "an earlier damaged file was overwritten";

        Preferences::SetInt("new", 1);
        EXPECT_TRUE(Preferences::Flush());
        EXPECT_EQ(Preferences::Open(_file), std::nullopt);
        EXPECT_EQ(Preferences::GetInt("new"), 1);
        EXPECT_EQ(Preferences::Has("key000"), content == badLastPage) << "what can be read is carried over";
        CloseFile();
    }
}

TEST_F(PreferencesTest, ADamagedFileGivesUpEveryRowThatCanBeRead) {
    constexpr int kCount = 3065;
    Preferences::Open(_file);
    for (int i = 0; i < kCount; ++i) Preferences::SetString(fmt::format("key{:04}", i), std::string(40, 'x'));
    Preferences::Flush();
    CloseFile();
    std::vector<int> leaves;
    {
        Outsider outsider(_file);
        const int count =
            std::stoi(outsider.Run("SELECT count(*) FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf'"));
        ASSERT_GE(count, 20);
        // The first, one in the middle, and two side by side near the end.
        for (int place : {0, count / 2, count - 3, count - 2})
            leaves.push_back(std::stoi(
                outsider.Run(fmt::format("SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' "
                                         "ORDER BY pageno LIMIT 1 OFFSET {}",
                                         place)
                                 .c_str())));
    }
    std::string content = *engine::ReadFile(_file);
    constexpr std::size_t kPage = 4096;
    for (int leaf : leaves) content.replace((leaf - 1) * kPage, kPage, kPage, '\xff');
    _folder.Write("prefs.db", content);

    ASSERT_TRUE(Preferences::Open(_file));
    int kept = 0;
    for (int i = 0; i < kCount; ++i) kept += Preferences::Has(fmt::format("key{:04}", i));
    // Each page holds fewer than a hundred of them.
    EXPECT_GE(kept, kCount - 4 * 100);
    EXPECT_LT(kept, kCount);
    CloseFile();
}

using Rows = std::map<std::string, std::string>;

/// What SQLite alone reads of a save: the key and value of each row of `numbers` that a lookup of it by
/// its number gives, or of every row that a walk of the table gives when there are no numbers.
Rows ReadRows(const fs::path& file, const std::vector<sqlite3_int64>& numbers = {}) {
    Rows rows;
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    const char* sql = numbers.empty() ? "SELECT key, value FROM prefs" : "SELECT key, value FROM prefs WHERE rowid = ?";
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
        auto text = [statement](int column) {
            const auto* held = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return held ? std::string(held) : std::string();
        };
        auto read = [&rows, &text, statement] {
            while (sqlite3_step(statement) == SQLITE_ROW) rows[text(0)] = text(1);
        };
        if (numbers.empty()) read();
        for (sqlite3_int64 number : numbers) {
            sqlite3_reset(statement);
            sqlite3_bind_int64(statement, 1, number);
            read();
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

TEST_F(PreferencesTest, ASaveSpoiledAtAnyOnePageKeepsEveryRowThatALookupReads) {
    // A late game's save with three thousand keys more, some of them written again as play does: the rows'
    // numbers run on from page to page in places, and leave gaps in others.
    Preferences::Open(_file);
    for (int i = 0; i < 3000; ++i) Preferences::SetString(fmt::format("key{:04}", i), std::string(40, 'x'));
    Preferences::Flush();
    for (int i = 0; i < 3000; i += 7) Preferences::SetString(fmt::format("key{:04}", i), "again");
    Preferences::Flush();
    CloseFile();
    std::vector<sqlite3_int64> numbers;
    std::size_t pageSize = 0;
    {
        Outsider outsider(_file);
        pageSize = std::stoul(outsider.Run("PRAGMA page_size"));
        std::istringstream listed(outsider.Run("SELECT group_concat(rowid) FROM prefs"));
        for (std::string number; std::getline(listed, number, ',');) numbers.push_back(std::stoll(number));
    }
    const std::string sound = *engine::ReadFile(_file);
    const std::size_t pages = sound.size() / pageSize;
    ASSERT_GE(pages, 50u);

    std::mt19937 noise(7);
    auto noisePage = [&noise, pageSize] {
        std::string bytes(pageSize, '\0');
        for (char& byte : bytes) byte = static_cast<char>(noise());
        return bytes;
    };
    const std::pair<const char*, std::function<std::string()>> spoilings[] = {
        {"noise over the whole page", noisePage},
        {"four digits over its start", [] { return std::string("1582"); }},
    };
    for (const auto& [spoiling, bytes] : spoilings) {
        for (std::size_t page = 0; page < pages; ++page) {
            std::string spoiled = sound;
            const std::string spoiledBytes = bytes();
            spoiled.replace(page * pageSize, spoiledBytes.size(), spoiledBytes);
            _folder.Write("lookups.db", spoiled);
            const Rows readable = ReadRows(_folder.Path() / "lookups.db", numbers);
            _folder.Write("prefs.db", spoiled);
            Preferences::Open(_file);
            const Rows kept = ReadRows(_file);
            CloseFile();
            EXPECT_EQ(kept.size(), readable.size()) << spoiling << " of page " << page + 1 << " of " << pages;
            EXPECT_TRUE(kept == readable) << spoiling << " of page " << page + 1 << " of " << pages;
        }
    }
}

TEST_F(PreferencesTest, ASaveSpoiledAnywhereIsOpenedInTime) {
    Preferences::Open(_file);
    for (int i = 0; i < 300; ++i) Preferences::SetString(fmt::format("key{:03}", i), std::string(30, 'x'));
    Preferences::Flush();
    CloseFile();
    const std::string sound = *engine::ReadFile(_file);

    pid_t opener = fork();
    ASSERT_GE(opener, 0);
    if (opener == 0) {
        // Four digits over four bytes, as a hand or a bad disk may leave them, at every place.
        for (std::size_t offset = 0; offset + 4 <= sound.size(); offset += 3) {
            std::string spoiled = sound;
            spoiled.replace(offset, 4, "1582");
            fs::remove_all(_folder.Path() / "spoiled");
            fs::create_directory(_folder.Path() / "spoiled");
            engine::WriteFileAtomically(_folder.Path() / "spoiled/prefs.db", spoiled);
            try {
                Preferences::Open(_folder.Path() / "spoiled/prefs.db");
            } catch (const engine::Error&) {
            }
            Preferences::Open(_folder.Path() / "other.db");
        }
        _exit(0);
    }
    int status = 0;
    for (int wait = 0; waitpid(opener, &status, WNOHANG) == 0 && wait < 1200; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (waitpid(opener, &status, WNOHANG) == 0) {
        kill(opener, SIGKILL);
        waitpid(opener, &status, 0);
        FAIL() << "opening a spoiled save hangs";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsNotTakenForDamaged) {
    fs::create_directory(_file);
    EXPECT_THROW(Preferences::Open(_file), engine::Error);
    EXPECT_TRUE(fs::is_directory(_file));
}

TEST_F(PreferencesTest, AllOrNothingHoldsTheFlushesWithinItAndKeepsNothingOfAFailure) {
    Preferences::Open(_file);
    Outsider outsider(_file);
    auto stored = [&outsider] {
        return outsider.Run(
            "SELECT coalesce(group_concat(key || '=' || value), '') FROM (SELECT * FROM prefs ORDER BY key)");
    };
    Preferences::AllOrNothing([&stored] {
        Preferences::SetInt("price", 1);
        EXPECT_TRUE(Preferences::Flush());
        Preferences::AllOrNothing([] { Preferences::SetInt("goods", 1); });
        EXPECT_EQ(stored(), "");
    });
    EXPECT_EQ(stored(), "goods=1,price=1");

    // A failure within, which the one around it survives, takes only its own with it.
    Preferences::AllOrNothing([] {
        Preferences::SetInt("price", 2);
        EXPECT_THROW(Preferences::AllOrNothing([] {
                         Preferences::SetInt("goods", 2);
                         throw engine::Error("no goods");
                     }),
                     engine::Error);
    });
    EXPECT_EQ(stored(), "goods=1,price=2");

    // What a nested one finished goes with the failure around it: sets, changes and deletions alike.
    auto failing = [] {
        Preferences::SetInt("price", 3);
        Preferences::AllOrNothing([] {
            Preferences::SetInt("goods", 3);
            Preferences::Delete("price");
            Preferences::SetInt("half", 1);
        });
        Preferences::SetString("half", "2");
        throw engine::Error("the action failed");
    };
    EXPECT_THROW(Preferences::AllOrNothing(failing), engine::Error);
    EXPECT_EQ(Preferences::GetInt("price"), 2);
    EXPECT_EQ(Preferences::GetInt("goods"), 1);
    EXPECT_FALSE(Preferences::Has("half"));
    Preferences::SetInt("later", 1);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(stored(), "goods=1,later=1,price=2");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndMadeUpFor) {
    Preferences::Open(_file);
    Outsider outsider(_file);
    outsider.Run("BEGIN IMMEDIATE");
    for (const char* key : {"first", "second"}) {
        Preferences::SetInt(key, 1);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_EQ(Preferences::GetInt(key), 1);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Cannot save the preferences")));

    outsider.Run("ROLLBACK");
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(outsider.Run("SELECT count(*) FROM prefs"), "2");
}

}  // namespace
