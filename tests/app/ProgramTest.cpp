#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/HomeLock.h"
#include "app/Installation.h"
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

TEST_F(ProgramTest, ThePlayerIsToldOfADamagedSave) {
    _prefix.Write("home/prefs.db", "not a database");
    Outcome outcome = Run("bin/velmora-drive input", R"(start
        expect text Platform/DamagedSave>Text/FileName == "prefs.db.damaged"
        expect overflow == []
        tap Platform/DamagedSave>Button/Close
        expect visible Platform/DamagedSave == false)");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.complaints, AllOf(HasSubstr("is damaged"), HasSubstr("prefs.db.damaged")));
    EXPECT_EQ(Read("home/prefs.db.damaged"), "not a database");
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
