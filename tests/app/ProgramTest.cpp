#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <ctime>
#include <thread>

#include "app/HomeLock.h"
#include "app/Installation.h"
#include "app/Program.h"
#include "platform/Preferences.h"
#include "platform/RotatingFile.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// The real programs, installed under a prefix with a few scenes of their own.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string complaints;
    };

    ProgramTest() {
        _prefix.Write("share/velmora/assets/scenes/StartScene.json", R"({"children": [{"Camera": {}}]})");
        _prefix.Write("share/velmora/assets/scenes/Broken.json", R"({"children": [{"name": "Odd", "Nonsense": {}}]})");
        for (const auto& entry : fs::directory_iterator(app::InstalledFolder() / "assets"))
            if (fs::path name = entry.path().filename(); name != "scenes")
                fs::create_symlink(entry, _prefix.Path() / "share/velmora/assets" / name);
        fs::create_directory(_prefix.Path() / "bin");
        for (const char* program : {"velmora", "velmora-drive"})
            fs::copy_file(app::InstalledFolder() / program, _prefix.Path() / "bin" / program);
    }

    Outcome Run(const std::string& command, const std::string& input = "") {
        _prefix.Write("input", input);
        std::string line = fmt::format("cd '{}' && {} --home home <input >out 2>err", _prefix.Path().string(), command);
        int status = std::system(line.c_str());
        return {WEXITSTATUS(status), Read("out"), Read("err")};
    }

    std::string Read(const std::string& file) const { return engine::ReadFile(_prefix.Path() / file).value_or(""); }

    TemporaryFolder _prefix;
};

TEST_F(ProgramTest, StandardInputGoesOnAfterAnErrorAndAScriptStops) {
    const std::string commands = "# a comment\n\nstart\nset late 1\nwait 1.5\nget time\r\nget scene";
    Outcome piped = Run("bin/velmora-drive", commands);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.output, "ok\nerror 'set' comes before 'start'\nok\nok 1.5\nok \"StartScene\"\n");

    Outcome scripted = Run("bin/velmora-drive input", commands);
    EXPECT_EQ(scripted.status, 1);
    EXPECT_EQ(scripted.output, "ok\nerror line 4: 'set' comes before 'start'\n");
}

TEST_F(ProgramTest, BadInputIsOneLineAndAFailure) {
    for (auto [command, reason] : {std::pair{"bin/velmora --fast", "--fast"},
                                   {"bin/velmora-drive missing.drive", "missing.drive"},
                                   {"bin/velmora-drive --scene Nowhere", "Nowhere"},
                                   {"bin/velmora-drive --scene Broken", "Broken.json.*Odd"},
                                   {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD "
                                    "timeout 20 bin/velmora",
                                    "display"}}) {
        Outcome outcome = Run(command, "start\n");
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.complaints, testing::ContainsRegex(reason));
        EXPECT_EQ(std::ranges::count(outcome.complaints, '\n'), 1) << outcome.complaints;
    }
}

TEST_F(ProgramTest, ASecondCopyOnTheSameHomeIsRefused) {
    std::optional<app::HomeLock> first(_prefix.Path() / "home");
    Outcome second = Run("bin/velmora-drive", "set key 1\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.complaints, HasSubstr("already running"));

    first.reset();
    EXPECT_EQ(Run("bin/velmora-drive", "get pref key\n").output, "ok null\n");
}

TEST_F(ProgramTest, ThePlayerIsToldOfADamagedSaveAtEachStartUntilTheyCloseTheNotice) {
    _prefix.Write("home/prefs.db", "not a database");
    Outcome outcome = Run("bin/velmora-drive input", "start\nexpect visible Platform/DamagedSave == true");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.complaints, AllOf(HasSubstr("is damaged"), HasSubstr("prefs.db.damaged")));
    EXPECT_EQ(Read("home/prefs.db.damaged"), "not a database");

    outcome = Run("bin/velmora-drive input", R"(start
        expect text Platform/DamagedSave>Text/FileName == "prefs.db.damaged"
        expect overflow == []
        tap Platform/DamagedSave>Button/Close
        expect visible Platform/DamagedSave == false)");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    outcome = Run("bin/velmora-drive input", "start\nexpect visible Platform/DamagedSave == false");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(ProgramTest, AStartRemovesTheOldDraftsThatStoppedWritesLeftInEachFolderThatTheGameWrites) {
    // Beside the cache's index, a saved game and a movement table; and a newer one beside each.
    const std::vector<std::string> drafts{
        "home/Init.json.4321.0123456789abcdef.tmp", "cloud/velmora.save.4321.0123456789abcdef.tmp",
        "editor/GameData/InGame/Movement/MovementData.json.4321.0123456789abcdef.tmp"};
    auto newer = [](const std::string& draft) { return fs::path(draft).replace_filename("a.1.fedcba9876543210.tmp"); };
    const timespec dayAgo{std::time(nullptr) - std::time_t{25} * 60 * 60, 0};
    const timespec times[2] = {dayAgo, dayAgo};
    for (const std::string& draft : drafts) {
        _prefix.Write(draft, "a draft");
        ASSERT_EQ(utimensat(AT_FDCWD, (_prefix.Path() / draft).c_str(), times, 0), 0);
        _prefix.Write(newer(draft), "a draft");
    }

    EXPECT_EQ(Run("bin/velmora-drive --cloud-dir cloud --editor-dir editor").status, 0);
    for (const std::string& draft : drafts) {
        EXPECT_FALSE(fs::exists(_prefix.Path() / draft)) << draft;
        EXPECT_TRUE(fs::exists(_prefix.Path() / newer(draft))) << draft;
    }
}

/// Another program that holds the save's write lock, as a backup or a look into the save may.
class Locker {
public:
    explicit Locker(const fs::path& file) {
        sqlite3_open(file.c_str(), &_database);
        EXPECT_EQ(sqlite3_exec(_database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~Locker() { sqlite3_close(_database); }

    /// The value stored under the key, as text; empty when there is none.
    std::string Stored(const std::string& key) const {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(_database, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value;
        if (sqlite3_step(row) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
        return value;
    }

    void Release() { sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    sqlite3* _database = nullptr;
};

/// The driver on standard input, to which commands are sent one at a time.
class Session {
public:
    explicit Session(const fs::path& prefix) : _prefix(prefix) {
        fs::remove(prefix / "out");
        _driver = popen(
            fmt::format("cd '{}' && exec bin/velmora-drive --home home >out 2>err", prefix.string()).c_str(), "w");
    }
    ~Session() {
        if (_driver) pclose(_driver);
    }

    /// Waits until the driver has answered `answers` commands in all.
    void Send(const char* commands, int answers) {
        fputs(commands, _driver);
        fflush(_driver);
        for (int wait = 0; std::ranges::count(Output(), '\n') < answers && wait < 600; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    /// Ends the input, and gives the exit status.
    int End() { return WEXITSTATUS(pclose(std::exchange(_driver, nullptr))); }

    std::string Output() const { return engine::ReadFile(_prefix / "out").value_or(""); }

private:
    fs::path _prefix;
    FILE* _driver = nullptr;
};

TEST_F(ProgramTest, ALockedSaveIsWrittenAtTheEndOnceItIsFreeAndThePlayerIsToldWhenItNeverIs) {
    for (bool isFreed : {true, false}) {
        Session session(_prefix.Path());
        session.Send("set before 1\n", 1);
        std::optional<Locker> locker(std::in_place, _prefix.Path() / "home/prefs.db");
        session.Send("set pending 2\n", 2);
        EXPECT_THAT(session.Output(), HasSubstr("could not be saved"));
        EXPECT_EQ(locker->Stored("pending"), "");
        if (isFreed) {
            std::thread release([&] {
                std::this_thread::sleep_for(std::chrono::seconds(2));
                locker->Release();
            });
            EXPECT_EQ(session.End(), 0) << Read("err");
            release.join();
            EXPECT_EQ(locker->Stored("pending"), "2");
        } else {
            EXPECT_EQ(session.End(), 1);
            EXPECT_THAT(Read("err"), AllOf(HasSubstr("latest progress could not be saved"),
                                           HasSubstr("Close any other program that uses that file")));
            locker->Release();
            EXPECT_EQ(locker->Stored("pending"), "");
        }
        locker.reset();
        fs::remove_all(_prefix.Path() / "home");
    }
}

TEST_F(ProgramTest, ASaveThatFailedDuringPlayIsWrittenOnceTheLockIsGone) {
    Session session(_prefix.Path());
    session.Send("set before 1\n", 1);
    Locker locker(_prefix.Path() / "home/prefs.db");
    session.Send("set pending 2\n", 2);
    locker.Release();
    // Nothing changes after this: the frames try again by themselves.
    session.Send("start\nwait 1\n", 4);
    EXPECT_EQ(locker.Stored("pending"), "2");
    EXPECT_EQ(session.End(), 0);
}

/// Starts the window's program on a display of its own, where the box is the one window of the game's
/// name, and waits for that box. Then $game is the program, $box the box, and what follows runs.
constexpr const char* kBoxOnADesktop = R"(rm -f display
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>display 2>/dev/null &
    server=$!
    trap 'kill $server' EXIT
    until [ -s display ]; do sleep 0.1; done
    export DISPLAY=:$(cat display)
    unset SDL_VIDEODRIVER
    boxes() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Velmora".*/\1/p'; }
    bin/velmora "$@" &
    game=$!
    for _ in $(seq 100); do
        box=$(boxes | head -n 1)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || { echo "no box" >&2; exit 9; }
    sleep 0.5
)";

TEST_F(ProgramTest, TheWindowShowsARefusalAtTheStartInABox) {
    std::optional<app::HomeLock> first(_prefix.Path() / "home");
    // Return answers it.
    _prefix.Write("desktop", std::string(kBoxOnADesktop) + R"(
        xwd -id "$box" -silent >box.xwd
        read -r x y < <(xwininfo -id "$box" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                                  END {print x + 20, y + 20}')
        xdotool mousemove "$x" "$y" key Return
        wait $game)");
    Outcome outcome = Run("timeout 60 bash desktop");
    EXPECT_EQ(outcome.status, 1) << outcome.complaints;
    EXPECT_THAT(outcome.complaints, AllOf(HasSubstr("already running"), HasSubstr("Switch to it")));
    EXPECT_THAT(outcome.complaints, testing::Not(HasSubstr("no box")));
    EXPECT_GT(Read("box.xwd").size(), 0u);
}

TEST_F(ProgramTest, SignalsEndTheProgramThatShowsABoxAndNothingOfItIsLeft) {
    std::optional<app::HomeLock> first(_prefix.Path() / "home");
    // The program and whatever it has started, the box's own process among them, all go.
    _prefix.Write("desktop", std::string(kBoxOnADesktop) + R"sh(
        started=$(ps -o pid= --ppid $game)
        trap 'kill $server; kill -KILL $game $started 2>/dev/null' EXIT
        kill -$SIGNAL $game
        (sleep 5; kill -KILL $game) 2>/dev/null &
        wait $game
        echo "status $?"
        sleep 1
        for pid in $started; do
            case $(ps -o stat= -p $pid) in "" | Z*) ;; *) echo "left $(ps -o args= -p $pid)" ;; esac
        done
        [ -z "$(boxes)" ] || echo "a box is left")sh");
    for (auto [signal, status] : {std::pair{"TERM", 1}, {"INT", 1}, {"HUP", 1}, {"KILL", 128 + SIGKILL}}) {
        Outcome outcome = Run(fmt::format("SIGNAL={} timeout 60 bash desktop", signal));
        EXPECT_EQ(outcome.output, fmt::format("status {}\n", status)) << signal << "\n" << outcome.complaints;
        EXPECT_THAT(outcome.complaints, testing::Not(HasSubstr("no box"))) << signal;
    }
}

TEST_F(ProgramTest, TheWindowQuitsAfterItsFramesAndSaysWhenTheFirstIsShown) {
    Outcome outcome = Run("SDL_VIDEODRIVER=offscreen timeout 60 bin/velmora --frames 3");
    EXPECT_EQ(outcome.status, 0) << outcome.complaints;
    EXPECT_EQ(outcome.output, "The first frame is on the screen.\n");
}

TEST_F(ProgramTest, TheWindowEndsCleanlyOnSigterm) {
    // The save is opened after the handler is set, and its journal is only removed by a clean end.
    _prefix.Write("stop", R"(SDL_VIDEODRIVER=offscreen bin/velmora "$@" &
        until [ -e home/prefs.db-wal ] || ! kill -0 $!; do sleep 0.1; done
        sleep 1; kill -TERM $! && wait $!)");
    Outcome outcome = Run("bash stop");
    EXPECT_EQ(outcome.status, 0) << outcome.complaints;
    EXPECT_FALSE(fs::exists(_prefix.Path() / "home/prefs.db-wal"));
}

class MessageBoxTest : public EngineTest {
protected:
    /// What the box says of the failure that `fail` throws, by language.
    static std::map<std::string, std::string> Told(const std::function<void()>& fail) {
        std::map<std::string, std::string> told;
        try {
            fail();
            ADD_FAILURE() << "nothing failed";
        } catch (const std::exception& failure) {
            for (const char* language : {"en", "ko", "ja"}) told[language] = app::ToldToPlayer(failure, language);
            // In English it is what the box said before the game had texts for it.
            std::string sentence = failure.what();
            sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
            EXPECT_EQ(told["en"], sentence + ".");
        }
        return told;
    }

    TemporaryFolder _folder;
};

TEST_F(MessageBoxTest, ARefusalIsToldInThePlayersLanguage) {
    const fs::path home = _folder.Path() / "home";
    app::HomeLock first(home);
    auto told = Told([&] { app::HomeLock second(home); });
    EXPECT_EQ(told["ko"], home.string() +
                              " 폴더에서 게임이 이미 실행 중이에요. 그 게임으로 돌아가거나, 그 게임을 닫고 다시 "
                              "시작해 주세요.");
    EXPECT_EQ(told["ja"], told["en"]);
    EXPECT_THAT(told["en"], HasSubstr("Switch to it"));

    _folder.Write("file", "");
    ASSERT_EQ(mkfifo((_folder.Path() / "pipe").c_str(), 0644), 0);
    for (auto [unusable, named] :
         {std::pair<std::function<void()>, fs::path>{[&] { app::HomeLock taken(_folder.Path() / "file"); },
                                                     _folder.Path() / "file"},
          {[&] { platform::RotatingFile log(_folder.Path() / "pipe"); }, _folder.Path() / "pipe"},
          {[&] { platform::Preferences::Open(home); }, home}}) {
        told = Told(unusable);
        EXPECT_THAT(told["ko"], AllOf(HasSubstr(named.string()), HasSubstr("없어요"), testing::Not(HasSubstr("{"))));
    }
}

}  // namespace
