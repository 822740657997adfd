#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <ctime>
#include <map>
#include <sstream>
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
        // The game's own texts, in which it refuses.
        fs::create_symlink(app::InstalledFolder() / "data", _prefix.Path() / "share/velmora/data");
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

TEST_F(ProgramTest, AStartRemovesTheOldDraftsThatStoppedWritesLeftInEachFolderThatTheGameWritesAndNoOthers) {
    // Beside the cache's index, the saved game of the cloud's player, its details, the profile, the
    // leaderboard and the movement tables.
    _prefix.Write("cloud/profile.json", R"({"id": "Ana Lee", "name": "Ana"})");
    const std::string movement = "editor/GameData/InGame/Movement/";
    const std::vector<std::string> drafts{"home/Init.json",
                                          "cloud/Ana%20Lee_data.save",
                                          "cloud/Ana%20Lee_data.details.json",
                                          "cloud/profile.json",
                                          "cloud/best-stage.scores.json",
                                          movement + "MovementData.json",
                                          movement + "MovementGroupData.json",
                                          movement + "MovementStartData.json"};
    // The same kind of name for files that the game never writes in those folders, which the player
    // may have chosen for other things too.
    const std::vector<std::string> others{
        "home/notes.txt",     "home/Ana%20Lee_data.save",     "cloud/notes.txt",     "cloud/Init.json",
        "cloud/velmora.save", "cloud/local-player_data.save", movement + "notes.txt"};
    const auto draftOf = [](const std::string& file) { return file + ".4242.00000000deadbeef.tmp"; };
    const auto newer = [](const std::string& file) { return file + ".1.fedcba9876543210.tmp"; };
    const timespec daysAgo{std::time(nullptr) - std::time_t{49} * 60 * 60, 0};
    const timespec times[2] = {daysAgo, daysAgo};
    for (const auto& files : {drafts, others}) {
        for (const std::string& file : files) {
            _prefix.Write(draftOf(file), "a draft");
            ASSERT_EQ(utimensat(AT_FDCWD, (_prefix.Path() / draftOf(file)).c_str(), times, 0), 0);
            _prefix.Write(newer(file), "a draft");
        }
    }

    EXPECT_EQ(Run("bin/velmora-drive --cloud-dir cloud --editor-dir editor").status, 0);
    for (const std::string& file : drafts) {
        EXPECT_FALSE(fs::exists(_prefix.Path() / draftOf(file))) << file;
        EXPECT_TRUE(fs::exists(_prefix.Path() / newer(file))) << file;
    }
    for (const std::string& file : others) EXPECT_TRUE(fs::exists(_prefix.Path() / draftOf(file))) << file;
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

/// Starts an X server of its own, of the size in $screen, for the game that follows, with `boxes` to list
/// the game's windows. $server is the server, which the script ends.
/// The server stays as it is when its last client goes: by default it would reset itself then, and drop
/// whoever connects meanwhile, such as the box of a game started just after the last one was ended.
constexpr const char* kScreenOfItsOwn = R"sh(rm -f display
    Xvfb -displayfd 3 -screen 0 ${screen}x24 -nolisten tcp -noreset 3>display 2>/dev/null &
    server=$!
    until [ -s display ]; do sleep 0.1; done
    export DISPLAY=:$(cat display)
    unset SDL_VIDEODRIVER
    # A desktop without a session bus. Where none is named, the bus library forks a child to start one
    # for the display, from a game that already runs threads; in the sanitized build that child can
    # wait for ever on a lock of the allocator that another thread held, and the game with it.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$PWD/no-bus
    boxes() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Velmora".*/\1/p'; }
    # Names each of the processes given that still runs.
    left() {
        for each in "$@"; do
            case $(ps -o stat= -p $each) in "" | Z*) ;; *) echo "left $(ps -o args= -p $each)" ;; esac
        done
    }
)sh";

/// Starts the window's program on a display of its own, where the box is the one window of the game's
/// name, and waits for that box. Then $game is the program, $box the box, and what follows runs.
std::string BoxOnADesktop() {
    return std::string("screen=800x600\n") + kScreenOfItsOwn + R"(trap 'kill $server' EXIT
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
}

TEST_F(ProgramTest, TheWindowShowsARefusalAtTheStartInABox) {
    std::optional<app::HomeLock> first(_prefix.Path() / "home");
    // Return answers it.
    _prefix.Write("desktop", BoxOnADesktop() + R"(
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
    _prefix.Write("desktop", BoxOnADesktop() + R"sh(
        started=$(ps -o pid= --ppid $game)
        trap 'kill $server; kill -KILL $game $started 2>/dev/null' EXIT
        kill -$SIGNAL $game
        (sleep 5; kill -KILL $game) 2>/dev/null &
        wait $game
        echo "status $?"
        sleep 1
        left $started
        [ -z "$(boxes)" ] || echo "a box is left")sh");
    for (auto [signal, status] : {std::pair{"TERM", 1}, {"INT", 1}, {"HUP", 1}, {"KILL", 128 + SIGKILL}}) {
        Outcome outcome = Run(fmt::format("SIGNAL={} timeout 60 bash desktop", signal));
        EXPECT_EQ(outcome.output, fmt::format("status {}\n", status)) << signal << "\n" << outcome.complaints;
        EXPECT_THAT(outcome.complaints, testing::Not(HasSubstr("no box"))) << signal;
    }
}

/// The game of the build, whose first scene stores values, on a home that it has made before, while another
/// program holds the save's lock all along, and a screen of its own. $game is the game.
std::string WithItsSaveHeld() {
    return fmt::format(R"sh(game='{}'
        SDL_VIDEODRIVER=offscreen "$game" --home home --frames 3 >/dev/null 2>&1
        sqlite3 home/prefs.db "DELETE FROM prefs"
        python3 -c "
import sqlite3, sys, time
held = sqlite3.connect('home/prefs.db', isolation_level=None)
held.execute('BEGIN EXCLUSIVE')
open('held', 'w').close()
time.sleep(60)" &
        locker=$!
        until [ -e held ]; do sleep 0.1; done
        screen=1280x720
        {}
        trap 'kill $server $locker' EXIT
)sh",
                       (app::InstalledFolder() / "velmora").string(), kScreenOfItsOwn);
}

TEST_F(ProgramTest, ASignalDuringTheWaitForALockedSaveEndsTheGameAndSaysSo) {
    // The first TERM closes the window, and the game waits for the file; the signal then ends it at once,
    // with no box.
    _prefix.Write("desktop", WithItsSaveHeld() + R"sh(
        "$game" --home home &
        pid=$!
        # Once a change waits to be saved.
        until grep -qs "Cannot save" home/velmora.log || ! kill -0 $pid; do sleep 0.2; done
        kill -TERM $pid
        sleep 1.5
        started=$(ps -o pid= --ppid $pid)
        kill -$SIGNAL $pid
        # Well before the wait would have run out by itself.
        (sleep 2; kill -KILL $pid) 2>/dev/null &
        wait $pid
        echo "status $?"
        sleep 1
        left $started
        [ -z "$(boxes)" ] || echo "a window is left")sh");
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        Outcome outcome = Run(fmt::format("SIGNAL={} timeout 60 bash desktop", signal));
        EXPECT_EQ(outcome.output, "status 1\n") << signal << "\n" << outcome.complaints;
        const auto says = AllOf(HasSubstr("This run's progress could not be saved in home/prefs.db"),
                                HasSubstr("waited for another program to let go of that file"),
                                HasSubstr(fmt::format("(SIG{})", signal)));
        EXPECT_THAT(outcome.complaints, says) << signal;
        EXPECT_THAT(Read("home/velmora.log"), says) << signal;
        fs::remove_all(_prefix.Path() / "home");
    }
}

TEST_F(ProgramTest, ASecondSignalWhileTheWindowOpensEndsTheWaitForTheSaveToo) {
    // As above, but the window is slow to open: its first read of the X locales is held for two seconds.
    // A TERM comes before the window is open, and a HUP while it still opens, before the save's wait has
    // begun. The HUP ends the game as soon as that wait begins, long before the wait would run out.
    _prefix.Write("desktop", WithItsSaveHeld() + R"sh(
        strace -f -o /dev/null -P /usr/share/X11/locale/locale.alias -e trace=openat \
            -e inject=openat:delay_enter=2000000:when=1 "$game" --home home &
        tracer=$!
        until pid=$(pgrep -P $tracer) || ! kill -0 $tracer; do sleep 0.1; done
        # In that read, twice over.
        held() { [ "$(cut -d' ' -f1 /proc/$pid/syscall 2>/dev/null)" = 257 ]; }
        until { held && sleep 0.2 && held; } || ! kill -0 $pid 2>/dev/null; do sleep 0.05; done
        kill -TERM $pid
        sleep 0.5
        kill -HUP $pid
        (sleep 6; kill -KILL $pid) 2>/dev/null &
        wait $tracer
        echo "status $?")sh");
    Outcome outcome = Run("timeout 60 bash desktop");
    EXPECT_EQ(outcome.output, "status 1\n") << outcome.complaints;
    EXPECT_THAT(Read("home/velmora.log"),
                AllOf(HasSubstr("waited for another program to let go of that file"), HasSubstr("(SIGHUP)")));
}

TEST_F(ProgramTest, TheBoxOfEveryRefusalFitsASmallScreenInBothLanguages) {
    // Each refusal as the game of the build meets it, on a screen of 1,280 × 720: a home that is a file,
    // one that another copy uses, a log and a save that are folders, and a save that another program
    // holds at the end. Each line is "refusal language width".
    _prefix.Write("measure", "game='" + (app::InstalledFolder() / "velmora").string() + "'\nscreen=1280x720\n" +
                                 kScreenOfItsOwn + R"sh(
trap 'kill $server; kill $(jobs -p) 2>/dev/null' EXIT
# Starts the game with the arguments, measures the box that it shows, and ends it.
measure() {
    "$game" --language $language "$@" >/dev/null 2>&1 &
    pid=$!
    if [ $refusal = unsaved ]; then
        # Its window, then the change that waits to be saved; the box comes once the window has gone.
        until [ -n "$(boxes)" ] && grep -qs "Cannot save" home/velmora.log || ! kill -0 $pid; do sleep 0.2; done
        kill -TERM $pid
        until [ -z "$(boxes)" ]; do sleep 0.2; done
    fi
    box=
    for _ in $(seq 150); do box=$(boxes | head -n 1); [ -n "$box" ] && break; sleep 0.2; done
    if [ -n "$box" ]; then
        sleep 0.5
        echo "$refusal $language $(xwininfo -id "$box" | awk '/^ *Width:/ {print $2}')"
        xwd -id "$box" -silent >$refusal-$language.xwd
    else
        # xwininfo would wait for a click on a window without an id.
        echo "no box for $refusal $language" >&2
    fi
    kill -KILL $pid 2>/dev/null; wait $pid 2>/dev/null
    until [ -z "$(boxes)" ]; do sleep 0.1; done
}
for language in en ko; do
    rm -rf home file; mkdir home; : >file
    refusal=home measure --home "$PWD/file"
    rm -f held; python3 -c "
import fcntl, time
lock = open('home/lock', 'w')
fcntl.flock(lock, fcntl.LOCK_EX)
open('held', 'w').close()
time.sleep(60)" & holder=$!
    until [ -e held ]; do sleep 0.1; done
    refusal=taken measure --home "$PWD/home"
    kill $holder; wait $holder; rm held
    mkdir home/velmora.log
    refusal=log measure --home "$PWD/home"
    rmdir home/velmora.log; mkdir home/prefs.db
    refusal=save measure --home "$PWD/home"
    rmdir home/prefs.db
    SDL_VIDEODRIVER=offscreen "$game" --home "$PWD/home" --frames 3 >/dev/null 2>&1
    sqlite3 home/prefs.db "DELETE FROM prefs"
    rm -f held
    rm -f held; python3 -c "
import sqlite3, time
held = sqlite3.connect('home/prefs.db', isolation_level=None)
held.execute('BEGIN EXCLUSIVE')
open('held', 'w').close()
time.sleep(60)" & locker=$!
    until [ -e held ]; do sleep 0.1; done
    refusal=unsaved measure --home "$PWD/home"
    kill $locker
done)sh");
    Outcome outcome = Run("timeout 300 bash measure");
    std::istringstream lines(outcome.output);
    std::map<std::pair<std::string, std::string>, int> widths;
    std::string refusal, language;
    int width = 0;
    while (lines >> refusal >> language >> width) widths[{refusal, language}] = width;
    EXPECT_EQ(widths.size(), 10u) << outcome.output << outcome.complaints;
    // With a margin on either side.
    constexpr int kMostWidth = 1280 - 2 * 80;
    for (const auto& [box, width] : widths)
        EXPECT_THAT(width, testing::AllOf(testing::Gt(200), testing::Le(kMostWidth))) << box.first << " " << box.second;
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

}  // namespace
