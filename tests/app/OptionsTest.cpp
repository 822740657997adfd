/*
 * Checks how ParseOptions builds settings from the command line, a configuration file, the
 * environment and each program's defaults, and how a FramePacer turns clock times into steps. The
 * option tests pass argument lists straight in and look at the settings, the reply or the thrown
 * engine::Error. Variables set with setenv belong to the whole process, so they outlast the test
 * that sets them.
 */
#include "app/Options.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/window/FramePacer.h"
#include "engine/core/Error.h"
#include "support/TemporaryFolder.h"

namespace {

using app::ParseOptions;
using app::Program;

TEST(Options, TheCommandLineWinsOverTheFile) {
    TemporaryFolder folder;
    folder.Write("game.toml",
                 "home = \"/a home\"\nseed = 7\nscene = \"FromFile\"\ndebug-panel = true\n"
                 "attribution-key = \"secret\"\ndata-url = \"http://host/data/\"\n");
    std::string file = folder.Path() / "game.toml";
    // The file is named between the two scenes, so its place on the command line must not matter:
    // "FromFile" beats neither, and the later --scene wins.
    auto settings = ParseOptions(Program::Window, {"--scene", "First", "--config", file, "--scene", "Last"}).settings;

    EXPECT_EQ(settings.scene, "Last");
    EXPECT_EQ(settings.CloudFolder(), "/a home/cloud");
    EXPECT_EQ(settings.seed, 7u);
    EXPECT_TRUE(settings.debugPanel);
    EXPECT_EQ(settings.attributionKey, "secret");
    EXPECT_EQ(settings.dataUrl, "http://host/data");
    EXPECT_THAT(*ParseOptions(Program::Window, {"--config", file, "--help"}).reply,
                testing::Not(testing::HasSubstr("secret")));
}

TEST(Options, DefaultsComeFromTheEnvironmentAndTheProgram) {
    setenv("XDG_DATA_HOME", "/data", 1);
    // The country follows the underscore, and an encoding after a dot or a modifier after @ is
    // left out. C names no language, so it gives en.
    for (auto [locale, language, country] :
         {std::tuple{"ko_KR.UTF-8", "ko", "KR"}, {"de_DE@euro", "de", "DE"}, {"fr", "fr", ""}, {"C.UTF-8", "en", ""}}) {
        setenv("LC_ALL", locale, 1);
        auto settings = ParseOptions(Program::Window, {}).settings;
        EXPECT_EQ(settings.language, language);
        EXPECT_EQ(settings.country, country);
        EXPECT_EQ(settings.home, "/data/velmora");
        EXPECT_EQ(settings.seed, std::nullopt);
    }
    auto settings = ParseOptions(Program::Driver, {}).settings;
    EXPECT_EQ(settings.seed, 1u);
    EXPECT_THAT(settings.dataUrl, testing::MatchesRegex("file:///.*/data"));
}

TEST(Options, MistakesAreRefused) {
    TemporaryFolder folder;
    folder.Write("typo.toml", "hom = \"/x\"\n");
    // Neither may hold the start up, or fill the memory.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe.toml").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "endless.toml");
    const std::vector<std::string> mistakes[] = {{"--unknown"},
                                                 {"--seed", "many"},
                                                 {"--home"},
                                                 {"a.drive"},
                                                 {"--config", folder.Path() / "missing.toml"},
                                                 {"--config", folder.Path() / "typo.toml"},
                                                 {"--config", folder.Path() / "pipe.toml"},
                                                 {"--config", folder.Path() / "endless.toml"},
                                                 {"--frames", "0"}};
    for (const auto& arguments : mistakes)
        EXPECT_THROW(ParseOptions(Program::Window, arguments), engine::Error) << arguments.back();
    const std::string pipe = folder.Path() / "pipe.toml";
    // Opening a pipe to read waits for a writer, and none comes here, so a parser that simply
    // opened the file would hang this test instead of failing it.
    EXPECT_THAT(
        [&pipe] {
            ParseOptions(Program::Window, {"--config", pipe});
        },
        testing::ThrowsMessage<engine::Error>(testing::HasSubstr(pipe + ": it is a pipe")));
    EXPECT_EQ(ParseOptions(Program::Window, {"--frames", "2"}).frames, 2);
    EXPECT_THROW(ParseOptions(Program::Driver, {"--frames", "2"}), engine::Error);
}

TEST(FramePacer, KeepsSixtyStepsASecondOnAnyScreenAndForgetsAStall) {
    using namespace std::chrono_literals;
    for (int hertz : {30, 60, 75, 144}) {
        app::FramePacer::TimePoint start;
        app::FramePacer pacer(start);
        int steps = 0;
        // Ten seconds of frames should give 600 steps: at 30 hertz about two per frame, at 144
        // none in many frames. Multiplying before dividing keeps the rounding of one frame from
        // adding up over the rest.
        for (int frame = 1; frame <= 10 * hertz; ++frame) steps += pacer.TakeSteps(start + 1000000us * frame / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;

        EXPECT_EQ(pacer.TakeSteps(start + 1h), app::FramePacer::kMostSteps);
        // A step lasts about 16.7 ms, so 17 ms after the stall one is due. More would mean that
        // the missed hour was still being caught up.
        EXPECT_EQ(pacer.TakeSteps(start + 1h + 17ms), 1);
    }
}

}  // namespace
