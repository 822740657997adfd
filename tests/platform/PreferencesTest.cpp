/*
 * Tests that saved preferences survive restarts, killed writers, failed actions and damaged files.
 * Changes gather in memory, Flush or the end of an outermost AllOrNothing stores them together,
 * and Open reads a file again, returning the path of a copy set aside when the file was damaged.
 * Separate SQLite connections check what is really stored. The later tests spoil a sound save page
 * by page, following SQLite's file format, and compare the rescued rows with those that SQLite can
 * still look up. Opening another file closes the current one, which has to happen before its bytes
 * are read or replaced.
 */
#include "platform/Preferences.h"

#include <poll.h>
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
    // A connection of its own sees just what has been committed to the file, not what the game
    // still holds in memory.
    explicit Outsider(const fs::path& file) { sqlite3_open(file.c_str(), &_database); }
    ~Outsider() { sqlite3_close(_database); }

    /// The first column of the last row.
    std::string Run(const char* sql) {
        std::string result;
        // SQLite calls this for each row, so a later row overwrites an earlier one. The first
        // column must not be NULL, since a std::string cannot be made from a null pointer.
        auto keep = [](void* kept, int, char** columns, char**) {
            *static_cast<std::string*>(kept) = columns[0];
            // Any other value would make sqlite3_exec stop with an error.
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
    // Opening a second file is what closes the first; changes that were not flushed are lost with
    // it.
    void CloseFile() { Preferences::Open(_folder.Path() / "other.db"); }

    TemporaryFolder _folder;
    // Initialized from `_folder`, so it has to be declared after it.
    fs::path _file = _folder.Path() / "prefs.db";
};

TEST_F(PreferencesTest, AnEntryHasOneTypeAtATime) {
    Preferences::SetInt("key", 5);
    // A value of another type gives the fallback and is not converted, even where it could be, as
    // with "5" read as a number.
    EXPECT_EQ(Preferences::GetString("key", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetFloat("key", 0.5f), 0.5f);

    Preferences::SetString("key", "5");
    EXPECT_EQ(Preferences::GetInt("key", -1), -1);
    EXPECT_EQ(Preferences::GetString("key"), "5");
    EXPECT_TRUE(Preferences::Flush());
}

TEST_F(PreferencesTest, FlushedChangesComeBackWithTheirTypes) {
    // The length is given because the text holds a zero byte: 3 bytes of the letter, the zero and
    // 19 more make 23. The quote would end an SQL string if keys or values were pasted into
    // statements.
    const std::string text("별\0'; DROP TABLE prefs", 23);
    Preferences::Open(_file);
    Preferences::SetInt("int", INT_MIN);
    // A whole number must stay a float; the last check of this test asks for its stored type.
    Preferences::SetFloat("whole", 1.0f);
    Preferences::SetString("digits", "007");
    Preferences::SetString("empty", "");
    Preferences::SetString(text, text);
    Preferences::SetInt("deleted", 1);
    Preferences::Flush();
    // Deleted after a flush, so that a row in the file has to go and not just an entry in memory.
    Preferences::Delete("deleted");
    Preferences::Flush();
    Preferences::SetInt("unflushed", 1);

    // No path means that nothing was damaged and set aside.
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

TEST_F(PreferencesTest, ASaveWithTheTableAloneIsReadAsItWas) {
    {
        // The scope ends this connection before the game opens the file.
        Outsider outsider(_file);
        outsider.Run("PRAGMA journal_mode=WAL");
        outsider.Run(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('gold', 12), "
            "('name', 'x')");
    }
    EXPECT_EQ(Preferences::Open(_file), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("gold"), 12);
    EXPECT_EQ(Preferences::GetString("name"), "x");
    EXPECT_THAT(Preferences::OwedNotices(), testing::IsEmpty());
    CloseFile();
}

std::string TextFor(int count) {
    // The text tells which count it was written with: 51 gives 200 x's and "51". Lengths run up to
    // 9,800 x's, so that a flush often spans several pages.
    return std::string(static_cast<std::size_t>(count % 50) * 200, 'x') + std::to_string(count);
}

[[noreturn]] void WriteUntilKilled(const fs::path& file, int reports) {
    Preferences::Open(file);
    // Goes on from the stored count, so that the numbers keep rising from one writer to the next.
    for (int count = Preferences::GetInt("count") + 1;; ++count) {
        Preferences::SetInt("count", count);
        Preferences::SetString("text", TextFor(count));
        // A count is reported only after its flush has succeeded, so the reader never hears of one
        // that may be lost. _exit skips the destructors of the fixture that was copied by the
        // fork.
        if (!Preferences::Flush() || write(reports, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, AKilledWriterLosesNothingThatItFlushed) {
    // Kept across the rounds, so a writer that dies before its first report is still held to the
    // last count of an earlier one.
    int reported = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(_file, ends[1]);
        // While the parent held this end too, the pipe would never report its end after the
        // writer's death, and the loop that drains it would hang.
        close(ends[1]);
        // Every other round gets as far as writing, however busy the machine; the rest may die while opening.
        if (round % 2 == 1) {
            EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random().Range(0, 20000)));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so that no flush of its can follow the checks
        // below.
        waitpid(writer, &status, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);

        // Rules out a writer that left by itself through _exit(1) after a failed flush.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(Preferences::Open(_file), std::nullopt);
        int count = Preferences::GetInt("count");
        // May be one more than reported, when the kill came between the flush and the report.
        ASSERT_GE(count, reported);
        // Both entries were set before one flush, so they have to match. With nothing stored yet,
        // the count is 0 and the fallback is TextFor(0), which matches as well.
        ASSERT_EQ(Preferences::GetString("text", TextFor(0)), TextFor(count)) << "half of a flush was stored";
        // The next writer is forked without an open connection to this file, as SQLite connections
        // must not be carried across a fork.
        CloseFile();
    }
}

TEST_F(PreferencesTest, TheJournalStaysSmallHoweverOftenTheGameSaves) {
    // About as much as a late game holds, rewritten as often as a long battle does.
    Preferences::Open(_file);
    for (int flush = 0; flush < 3000; ++flush) {
        Preferences::SetInt("user_gold", flush);
        // The changing length makes each value differ from the one before, so there is always
        // something to write.
        Preferences::SetString("user_animal_inventory", std::string(4000 + flush % 7, 'x'));
        ASSERT_TRUE(Preferences::Flush());
    }
    // Measured while the file is open, since SQLite normally removes the journal when its last
    // connection closes. About 12 MB have gone through it by now.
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
    // Read after closing, when the changes are in the main file and not in a journal beside it.
    const std::string sound = *engine::ReadFile(_file);
    const std::string badLastPage = sound.substr(0, sound.size() - 4096) + std::string(4096, '\xff');

    std::set<fs::path> kept;
    // Not a database at all, one cut in half, and one whose last page is overwritten.
    for (const std::string& content : {std::string("no database"), sound.substr(0, sound.size() / 2), badLastPage}) {
        _folder.Write("prefs.db", content);
        std::optional<fs::path> aside = Preferences::Open(_file);
        ASSERT_TRUE(aside);
        // Compared within EXPECT_TRUE, so that a failure does not print whole binary files.
        EXPECT_TRUE(engine::ReadFile(*aside) == content);
        EXPECT_TRUE(kept.insert(*aside).second) << "an earlier damaged file was overwritten";

        Preferences::SetInt("new", 1);
        EXPECT_TRUE(Preferences::Flush());
        // The file that took the damaged one's place is sound, so opening it again sets nothing
        // aside.
        EXPECT_EQ(Preferences::Open(_file), std::nullopt);
        EXPECT_EQ(Preferences::GetInt("new"), 1);
        // Of the three, only the file with one bad page still gives up its first key.
        EXPECT_EQ(Preferences::Has("key000"), content == badLastPage) << "what can be read is carried over";
        CloseFile();
    }
}

TEST_F(PreferencesTest, ANoticeOfDamageStaysOwedUntilItIsSettled) {
    _folder.Write("prefs.db", "no database");
    ASSERT_TRUE(Preferences::Open(_file));
    EXPECT_THAT(Preferences::OwedNotices(), testing::ElementsAre("prefs.db.damaged"));

    // A failed action takes what it owed and settled with it.
    auto failing = [] {
        Preferences::OweNotice("key_damaged0");
        Preferences::SettleNotice("prefs.db.damaged");
        throw engine::Error("the action failed");
    };
    // The failure undoes both calls: key_damaged0 is not owed, and the notice for prefs.db still
    // is.
    EXPECT_THROW(Preferences::AllOrNothing(failing), engine::Error);
    Preferences::AllOrNothing([] { Preferences::OweNotice("key_damaged1"); });
    // Opened again without a Flush, which shows that a finished AllOrNothing stores its changes
    // itself.
    EXPECT_EQ(Preferences::Open(_file), std::nullopt);
    EXPECT_THAT(Preferences::OwedNotices(), testing::ElementsAre("key_damaged1", "prefs.db.damaged"));

    Preferences::SettleNotice("prefs.db.damaged");
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(_file);
    EXPECT_THAT(Preferences::OwedNotices(), testing::ElementsAre("key_damaged1"));
    CloseFile();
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
        // SQLite's dbstat table lists the pages of each tree, and the table's leaves are the pages
        // that hold its rows.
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
    // Pages count from 1, so page 5 begins at byte 16,384. The length stays the same, and the
    // other pages stay in place.
    for (int leaf : leaves) content.replace((leaf - 1) * kPage, kPage, kPage, '\xff');
    _folder.Write("prefs.db", content);

    ASSERT_TRUE(Preferences::Open(_file));
    int kept = 0;
    for (int i = 0; i < kCount; ++i) kept += Preferences::Has(fmt::format("key{:04}", i));
    // Each page holds fewer than a hundred of them.
    EXPECT_GE(kept, kCount - 4 * 100);
    // Some rows have to be missing, or the spoiled pages would not have held any.
    EXPECT_LT(kept, kCount);
    CloseFile();
}

using Rows = std::map<std::string, std::string>;

/// What SQLite alone reads of a save: the key and value of each row that a lookup by its number gives, of
/// `numbers` and of those that a walk of the table shows, in their order; or of every row that a walk of
/// the table gives when there are no numbers. Each value is as SQL quotes it, so that a NULL is not an empty text.
Rows ReadRows(const fs::path& file, const std::vector<sqlite3_int64>& numbers = {}) {
    Rows rows;
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Takes the statement by reference because prepare replaces it between uses.
    auto text = [&statement](int column) {
        const auto* held = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return held ? std::string(held) : std::string();
    };
    auto prepare = [&](const char* sql) {
        // Releases the statement before; for the first call it is null, which SQLite accepts.
        sqlite3_finalize(statement);
        return sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK;
    };
    // A file that does not open gives no rows, but the handle still has to be closed below.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    } else if (numbers.empty()) {
        // The walk ends at the first step that gives no row, be it the end or an error, and the
        // rows before it are kept.
        if (prepare("SELECT key, quote(value) FROM prefs"))
            while (sqlite3_step(statement) == SQLITE_ROW) rows[text(0)] = text(1);
    } else {
        // The set removes repeated numbers and sorts them. Where two rows show the same key, the
        // one with the higher number thus wins.
        std::set<sqlite3_int64> lookups(numbers.begin(), numbers.end());
        // NOT INDEXED makes SQLite walk the table itself; it could otherwise take the numbers from
        // the key's index, which may be sound where the table is not.
        if (prepare("SELECT rowid FROM prefs NOT INDEXED"))
            while (sqlite3_step(statement) == SQLITE_ROW) lookups.insert(sqlite3_column_int64(statement, 0));
        if (prepare("SELECT key, quote(value) FROM prefs WHERE rowid = ?")) {
            for (sqlite3_int64 number : lookups) {
                // A statement that has been stepped must be reset before a new number can be
                // bound. A lookup that fails costs only its own row.
                sqlite3_reset(statement);
                sqlite3_bind_int64(statement, 1, number);
                if (sqlite3_step(statement) == SQLITE_ROW) rows[text(0)] = text(1);
            }
        }
    }
    // Finalized before closing, because sqlite3_close refuses while a statement is left.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

/// A save as play leaves it, with `count` keys more, some of them written again: the rows' numbers run on
/// from page to page in places, and leave gaps in others. With `large` values, such as a board or an
/// inventory, three rows in every ten are large, and a page holds one of them alone. Its content, and the numbers of
/// its rows.
struct Save {
    std::string content;
    std::vector<sqlite3_int64> numbers;
    std::size_t pageSize = 0;
    /// The pages of the table's leaves, from 1.
    std::vector<std::size_t> leaves;

    std::size_t Pages() const { return content.size() / pageSize; }
};

Save MakeSave(const fs::path& file, int count, bool large = false) {
    Preferences::Open(file);
    for (int i = 0; i < count; ++i) {
        const std::size_t size = large && i % 10 < 3 ? 3000 : 40;
        Preferences::SetString(fmt::format("key{:04}", i), std::string(size, 'x'));
    }
    Preferences::Flush();
    // Every seventh key is written again after the first flush, 429 of 3,000, so that rows already
    // in the file are replaced.
    for (int i = 0; i < count; i += 7) Preferences::SetString(fmt::format("key{:04}", i), "again");
    Preferences::Flush();
    // Moves the game to another file, so that what is read below is complete and nothing changes
    // it meanwhile.
    Preferences::Open(file.parent_path() / "other.db");
    Save save;
    {
        Outsider outsider(file);
        save.pageSize = std::stoul(outsider.Run("PRAGMA page_size"));
        // Run returns a single value, so the numbers are joined with commas in SQL and split again
        // here.
        std::istringstream listed(outsider.Run("SELECT group_concat(rowid) FROM prefs"));
        for (std::string number; std::getline(listed, number, ',');) save.numbers.push_back(std::stoll(number));
        std::istringstream leaves(outsider.Run(
            "SELECT group_concat(pageno) FROM (SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' "
            "ORDER BY pageno)"));
        for (std::string page; std::getline(leaves, page, ',');) save.leaves.push_back(std::stoul(page));
    }
    save.content = *engine::ReadFile(file);
    return save;
}

/// Where the parts of a page of a tree lie in the file: its header, its cell pointers, and of its middle
/// cell the row's number and its payload. A page of no tree has none.
struct PageParts {
    std::size_t header = 0;
    std::size_t pointers = 0;
    std::size_t pointersSize = 0;
    /// The last byte of the number's varint, where the tree is a table's.
    std::optional<std::size_t> numberEnd;
    std::optional<std::size_t> payload;
};

std::optional<PageParts> PartsOf(const std::string& content, std::size_t pageSize, std::size_t page) {
    // Pages are numbered from 1.
    const std::size_t start = (page - 1) * pageSize;
    // Unsigned, because a byte above 127 would otherwise become negative and spoil the shifts
    // below.
    auto byte = [&content](std::size_t at) { return static_cast<unsigned char>(content[at]); };
    // Returns the place after a varint: a set high bit says that another byte follows, up to nine
    // in all, so 0x81 0x05 takes two.
    auto skipVarint = [&byte](std::size_t at) {
        for (int length = 1; length < 9 && (byte(at) & 0x80); ++length) ++at;
        return at + 1;
    };
    PageParts parts;
    // The first page begins with the 100 bytes of the file's own header.
    parts.header = start + (page == 1 ? 100 : 0);
    // SQLite's page types: 0x0d is a table's leaf, 0x0a an index's leaf, and 0x05 and 0x02 are
    // their inner pages. Another value means that the page belongs to no tree or is an overflow or
    // free page.
    const unsigned char type = byte(parts.header);
    const bool isLeaf = type == 0x0a || type == 0x0d;
    if (type != 0x02 && type != 0x05 && !isLeaf) return std::nullopt;
    // Two bytes, high byte first, as are the cell pointers.
    const std::size_t cells = byte(parts.header + 3) << 8 | byte(parts.header + 4);
    // An inner page's header is four bytes longer, as it ends with the number of its rightmost
    // child.
    parts.pointers = parts.header + (isLeaf ? 8 : 12);
    parts.pointersSize = 2 * cells;
    // Without cells there is no middle one whose number or payload could be found.
    if (cells == 0) return parts;
    // With five cells this is the third pointer, index 2.
    const std::size_t middle = parts.pointers + 2 * (cells / 2);
    // The offset counts from the start of the page, not from the tree's header; on page 1 the two
    // differ by 100.
    std::size_t cell = start + (byte(middle) << 8 | byte(middle + 1));
    // A cell of an inner page begins with the four-byte number of its child page.
    if (!isLeaf) cell += 4;
    if (type == 0x05) {
        // Here the row's number follows the child directly, and there is no payload.
        parts.numberEnd = skipVarint(cell) - 1;
    } else if (type == 0x0d) {
        // In a table's leaf the payload's size comes first, then the row's number, then the
        // payload.
        cell = skipVarint(cell);
        parts.numberEnd = skipVarint(cell) - 1;
        parts.payload = parts.numberEnd.value() + 1;
    } else {
        // An index cell has no row number before its payload, so `numberEnd` stays empty.
        parts.payload = skipVarint(cell);
    }
    return parts;
}

/// The ways of spoiling a page: each gives the spoiled content, or nothing where the page lacks the part.
using Spoiling = std::function<std::optional<std::string>(std::string content, std::size_t pageSize, std::size_t page)>;

std::string Noise(std::size_t size) {
    // The fixed seed makes each run spoil the same bytes, while the static generator gives each
    // call new noise.
    static std::mt19937 noise(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(noise());
    return bytes;
}

const std::pair<const char*, Spoiling> kSpoilings[] = {
    {"noise over the whole page",
     [](std::string content, std::size_t pageSize, std::size_t page) {
         // Each way of spoiling keeps the length, since a shifted byte would damage all the pages
         // after it as well.
         return content.replace((page - 1) * pageSize, pageSize, Noise(pageSize));
     }},
    {"four digits over its header",
     [](std::string content, std::size_t pageSize, std::size_t page) {
         // Covers the page's type, its first free block and the high byte of its cell count. On
         // page 1 it starts after the file's header, which stays whole.
         return content.replace((page - 1) * pageSize + (page == 1 ? 100 : 0), 4, "1582");
     }},
    {"noise over its cell pointers",
     [](std::string content, std::size_t pageSize, std::size_t page) -> std::optional<std::string> {
         auto parts = PartsOf(content, pageSize, page);
         if (!parts || parts->pointersSize == 0) return std::nullopt;
         return content.replace(parts->pointers, parts->pointersSize, Noise(parts->pointersSize));
     }},
    {"another number for a row",
     [](std::string content, std::size_t pageSize, std::size_t page) -> std::optional<std::string> {
         auto parts = PartsOf(content, pageSize, page);
         if (!parts || !parts->numberEnd) return std::nullopt;
         // Clearing the high bit keeps this byte the last of its varint, so the cell keeps its
         // length: number 10 (0x0a) becomes 63 (0x3f).
         content[*parts->numberEnd] = static_cast<char>((content[*parts->numberEnd] ^ 0x35) & 0x7f);
         return content;
     }},
    {"a number past every row's for a row",
     [](std::string content, std::size_t pageSize, std::size_t page) -> std::optional<std::string> {
         auto parts = PartsOf(content, pageSize, page);
         if (!parts || !parts->numberEnd) return std::nullopt;
         // As long as before, so that the rest of the cell stays where it was.
         for (std::size_t at = *parts->numberEnd; at > 0 && (content[at - 1] & 0x80); --at) content[at - 1] = '\xff';
         // With the bytes before it at 0xff, this is the largest number of its length: 127 in one
         // byte, 16,383 in two.
         content[*parts->numberEnd] = '\x7f';
         return content;
     }},
    {"four digits over a row's payload",
     [](std::string content, std::size_t pageSize, std::size_t page) -> std::optional<std::string> {
         auto parts = PartsOf(content, pageSize, page);
         if (!parts || !parts->payload) return std::nullopt;
         // A payload begins with the record's header, which gives the types of the columns, so the
         // row can no longer be read as it was.
         return content.replace(*parts->payload, 4, "1582");
     }},
};

/// Opens the spoiled save, and compares the rows of its rescue with those that SQLite reads of it.
void ExpectEveryReadableRowKept(const TemporaryFolder& folder, const Save& save, const std::string& spoiled,
                                const std::string& spoiling) {
    // Looked up in a copy of its own, because opening the save replaces the damaged file with the
    // rescued one.
    folder.Write("lookups.db", spoiled);
    const Rows readable = ReadRows(folder.Path() / "lookups.db", save.numbers);
    folder.Write("prefs.db", spoiled);
    Preferences::Open(folder.Path() / "prefs.db");
    // No numbers are needed here: the rescued file is sound, and a walk of its table gives every
    // row.
    const Rows kept = ReadRows(folder.Path() / "prefs.db");
    // Lets go of prefs.db before it is removed.
    Preferences::Open(folder.Path() / "other.db");
    // Compared first, so that a failure shows how many rows differ; the maps themselves would be
    // too long to print.
    EXPECT_EQ(kept.size(), readable.size()) << spoiling;
    EXPECT_TRUE(kept == readable) << spoiling;
    // Listed before any is removed, so that the folder does not change during the walk. The copies
    // set aside go too, and the next save starts in a clean folder; other.db stays because it is
    // open.
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(folder.Path()))
        if (file.filename() != "other.db") files.push_back(file);
    for (const fs::path& file : files) fs::remove(file);
}

class SpoiledSaveTest : public PreferencesTest {
protected:
    // Only the rescue's own work is measured by these, not the disk's.
    TemporaryFolder _memory{TemporaryFolder::Place::kMemory};
};

TEST_F(SpoiledSaveTest, ASaveSpoiledAtAnyOnePageInAnyWayKeepsEveryRowThatALookupReads) {
    const Save save = MakeSave(_memory.Path() / "prefs.db", 3000);
    // A save of a few pages would let the loops below pass without testing much.
    ASSERT_GE(save.Pages(), 50u);
    for (const auto& [spoiling, spoil] : kSpoilings) {
        for (std::size_t page = 1; page <= save.Pages(); ++page) {
            // Skips pages that lack the part to be spoiled, such as one without cells.
            if (auto spoiled = spoil(save.content, save.pageSize, page))
                ExpectEveryReadableRowKept(_memory, save, *spoiled,
                                           fmt::format("{} of page {} of {}", spoiling, page, save.Pages()));
        }
    }
}

TEST_F(SpoiledSaveTest, ASaveSpoiledAtAnyTwoLeavesWithReadableOnesBetweenKeepsEveryRowThatALookupReads) {
    // Of 120 rows, 36 are large and need a leaf each, so a small save still has many leaves to
    // pair.
    const Save save = MakeSave(_memory.Path() / "prefs.db", 120, true);
    ASSERT_GE(save.leaves.size(), 15u);
    // The first way, noise over the whole page, applies to every page, so its result can be used
    // below without a check.
    const auto& spoil = kSpoilings[0].second;
    for (std::size_t first = 0; first < save.leaves.size(); ++first) {
        // Starts two further on, so that at least one readable leaf lies between the two.
        for (std::size_t second = first + 2; second < save.leaves.size(); ++second) {
            const std::string spoiled =
                *spoil(*spoil(save.content, save.pageSize, save.leaves[first]), save.pageSize, save.leaves[second]);
            ExpectEveryReadableRowKept(_memory, save, spoiled,
                                       fmt::format("noise over leaves {} and {} of {}", save.leaves[first],
                                                   save.leaves[second], save.Pages()));
        }
    }
}

TEST_F(SpoiledSaveTest, ARowWhoseNumberBecameOnePastTheLastCostsNoOtherRow) {
    // About as many rows as a middle game holds, where one row's number, 10, became 127 within its cell.
    Preferences::Open(_memory.Path() / "prefs.db");
    for (int i = 1; i <= 71; ++i) Preferences::SetString(fmt::format("key{:02}", i), std::string(20, 'x'));
    Preferences::Flush();
    Preferences::Open(_memory.Path() / "other.db");
    std::string content = *engine::ReadFile(_memory.Path() / "prefs.db");
    // Page 1 holds the schema, and the few rows here fit into the table's single page, the second.
    const auto parts = PartsOf(content, 4096, 2);
    ASSERT_TRUE(parts);
    // Pointers take two bytes each, so 18 bytes in is the tenth, that of row 10. Its offset counts
    // from the page's start at 4,096.
    std::size_t cell = 4096 + (static_cast<unsigned char>(content[parts->pointers + 18]) << 8 |
                               static_cast<unsigned char>(content[parts->pointers + 19]));
    // The payload's size takes one byte in so short a row, so the number is the cell's second.
    // Checked before it is overwritten, in case the layout differs.
    ASSERT_EQ(content[cell + 1], '\x0a');
    // The rows of a page are sorted by number, and 127 now stands between 9 and 11.
    content[cell + 1] = '\x7f';
    // The comparison uses only the numbers of a Save, so the other fields stay empty.
    Save save;
    for (int i = 1; i <= 71; ++i) save.numbers.push_back(i);
    _memory.Write("lookups.db", content);
    // Makes sure that SQLite still finds most of the 71 rows, as the comparison would prove little
    // with few.
    EXPECT_GE(ReadRows(_memory.Path() / "lookups.db", save.numbers).size(), 60u);
    ExpectEveryReadableRowKept(_memory, save, content, "row 10 numbered 127");
}

TEST_F(SpoiledSaveTest, ASaveSpoiledAnywhereIsOpenedInTime) {
    const fs::path file = _memory.Path() / "prefs.db";
    Preferences::Open(file);
    for (int i = 0; i < 300; ++i) Preferences::SetString(fmt::format("key{:03}", i), std::string(30, 'x'));
    Preferences::Flush();
    Preferences::Open(_memory.Path() / "other.db");
    const std::string sound = *engine::ReadFile(file);

    // Each open says that it is done, and one that takes far longer than any should has hung: the bound is
    // on one open, so that a busy machine, which slows every one, cannot fail the test.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Opening happens in a child process because a hung call can be ended only by killing the
    // process it runs in.
    pid_t opener = fork();
    ASSERT_GE(opener, 0);
    if (opener == 0) {
        close(ends[0]);
        // Four digits over four bytes, as a hand or a bad disk may leave them, at every place.
        for (std::size_t offset = 0; offset + 4 <= sound.size(); offset += 3) {
            // Each round spoils a fresh copy, so the damage does not add up. Steps of three with
            // four bytes written overlap by one, so no place between them is left out.
            std::string spoiled = sound;
            spoiled.replace(offset, 4, "1582");
            // Removes what the round before left, including any copy that was set aside.
            fs::remove_all(_memory.Path() / "spoiled");
            fs::create_directory(_memory.Path() / "spoiled");
            engine::WriteFileAtomically(_memory.Path() / "spoiled/prefs.db", spoiled);
            // An open that refuses the file is accepted here, as only the time it takes is tested.
            try {
                Preferences::Open(_memory.Path() / "spoiled/prefs.db");
            } catch (const engine::Error&) {
            }
            // Closes the spoiled save before its folder is removed in the next round.
            Preferences::Open(_memory.Path() / "other.db");
            if (write(ends[1], &offset, sizeof offset) != sizeof offset) _exit(1);
        }
        _exit(0);
    }
    // With the child's end the only one left, read returns 0 once the child has gone.
    close(ends[1]);
    constexpr int kMostMillisecondsForOneOpen = 20000;
    std::size_t done = 0;
    std::size_t offset = 0;
    pollfd reports{.fd = ends[0], .events = POLLIN, .revents = 0};
    bool hangs = false;
    // Until the opener ends, and its end of the pipe with it.
    while (!(hangs = poll(&reports, 1, kMostMillisecondsForOneOpen) == 0) && read(ends[0], &offset, sizeof offset) > 0)
        ++done;
    int status = 0;
    // Without the kill, the wait below would last as long as the hang.
    if (hangs) kill(opener, SIGKILL);
    waitpid(opener, &status, 0);
    close(ends[0]);
    EXPECT_FALSE(hangs) << "opening the save spoiled after offset " << offset << " hangs";
    // One report for each offset: a file of 10 bytes would have 0, 3 and 6, and (10 - 4) / 3 + 1
    // is 3.
    EXPECT_EQ(done, (sound.size() - 4) / 3 + 1);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsNotTakenForDamaged) {
    // A folder in the file's place makes opening fail without any damaged content; it must neither
    // be moved aside nor replaced.
    fs::create_directory(_file);
    EXPECT_THROW(Preferences::Open(_file), engine::Error);
    EXPECT_TRUE(fs::is_directory(_file));
}

TEST_F(PreferencesTest, AllOrNothingHoldsTheFlushesWithinItAndKeepsNothingOfAFailure) {
    Preferences::Open(_file);
    Outsider outsider(_file);
    // Shows the stored rows as "key=value" in key order. An empty table makes group_concat give
    // NULL, which Run cannot take, hence the coalesce.
    auto stored = [&outsider] {
        return outsider.Run(
            "SELECT coalesce(group_concat(key || '=' || value), '') FROM (SELECT * FROM prefs ORDER BY key)");
    };
    Preferences::AllOrNothing([&stored] {
        Preferences::SetInt("price", 1);
        // Reports success although nothing is stored yet: the flush is held until the outermost
        // action ends, as the empty result below shows.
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
    // The inner failure takes back goods=2, while the outer action goes on and stores price=2.
    EXPECT_EQ(stored(), "goods=1,price=2");

    // What a nested one finished goes with the failure around it: sets, changes and deletions alike.
    auto failing = [] {
        Preferences::SetInt("price", 3);
        Preferences::AllOrNothing([] {
            Preferences::SetInt("goods", 3);
            // Deletes a key that the outer action has changed, so undoing has to bring back 2, the
            // value from before both, and not 3.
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
    // The next flush stores this key alone, which shows that nothing of the failed action was left
    // waiting.
    Preferences::SetInt("later", 1);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(stored(), "goods=1,later=1,price=2");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndMadeUpFor) {
    Preferences::Open(_file);
    Outsider outsider(_file);
    // Takes the write lock of the file, so that the game can read it but not store anything.
    outsider.Run("BEGIN IMMEDIATE");
    for (const char* key : {"first", "second"}) {
        Preferences::SetInt(key, 1);
        EXPECT_FALSE(Preferences::Flush());
        // After a failed flush the value is still there in memory.
        EXPECT_EQ(Preferences::GetInt(key), 1);
    }
    // Two flushes failed, but a single error was logged.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Cannot save the preferences")));

    outsider.Run("ROLLBACK");
    EXPECT_TRUE(Preferences::Flush());
    // One successful flush stores the entries of both failed ones.
    EXPECT_EQ(outsider.Run("SELECT count(*) FROM prefs"), "2");
}

}  // namespace
