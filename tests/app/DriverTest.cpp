/*
 * Checks the script driver that the game tests speak to: targets, taps, conditions, waiting,
 * scrolling, text, keys, sound and the monkey. BuildScreen makes a camera and a small canvas and
 * logs the name of each clicked button in _clicks, so a test runs a script and then reads the log.
 * ErrorOf gives a command's complaint, and an empty one means success. The screen is built in the
 * constructor and again after a new launch.
 */
#include "engine/ui/Button.h"
#include "foundation/sound/AudioManager.h"
#include "platform/WallClock.h"
#include "support/GameTest.h"

namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

/// The driver against a small screen of its own, so that these tests do not depend on the game's.
class DriverTest : public GameTest {
protected:
    DriverTest() { BuildScreen(); }

    void BuildScreen() {
        _clicks.clear();
        // The camera stands off the origin, so world and canvas places differ. World x 100 falls
        // on the screen's middle, 540, while Top/Go at x 100 falls on 540 + 100 * 1.5 = 690.
        engine::Instantiate(Json::Parse(R"({"tag": "MainCamera", "at": [100, 0], "Camera": {}})"));
        // Hidden and Go share a path. Active nodes are numbered first, so Top/Go#1 is the hidden
        // one, though it is built first.
        engine::Node& screen = engine::Instantiate(Json::Parse(R"({"Canvas": {}, "children": [
            {"name": "Hidden", "path": "Top/Go", "active": false, "size": 100, "Image": {}, "Button": {}},
            {"name": "Go", "path": "Top/Go", "at": [100, 500], "size": 100, "Image": {}, "Button": {},
             "children": [{"size": [90, 40], "Label": {"text": "<size=20>Go</size>"}}]},
            {"path": "Top/Away", "at": [500, 0], "size": 100, "Image": {}, "Button": {}},
            {"path": "Top/Tight", "at": [-200, 500], "size": [20, 10], "Label": {"text": "Far too long"}},
            {"template": "ui/TextField", "path": "Top/Field", "at": [0, 400], "TextField": {"text": "old"}},
            {"path": "Top/List", "size": [400, 400], "Image": {}, "Mask": {}, "ScrollView": {"content": "Content"},
             "children": [{"name": "Content", "anchor": "top", "pivot": [0.5, 1], "size": [400, 2000], "children": [
                {"path": "List/Row", "repeat": 20, "step": [0, -100], "anchor": "top", "at": [0, -50], "size": [400, 100],
                 "children": [{"name": "Buy{i}", "path": "Row/Buy", "size": [300, 80], "Image": {}, "Button": {}}]}]}]}
        ]})"));
        for (const auto& button : screen.FindAllInChildren<engine::Button>(engine::Search::All))
            button->OnClick.Connect(*this, [this, button] { _clicks.push_back(button->Node().Name()); });
        Play("wait 0.1");
    }

    std::vector<std::string> _clicks;
};

TEST_F(DriverTest, TargetsFindElementsAndPoints) {
    // Button#1 is itself Row/Buy, so a step may match the very node that the step before it found.
    // The press on Top/Go that is let go over the list is no click, which leaves four entries.
    Play(R"(expect at Top/Go == [690, 1710]
            expect text Top/Go == "<size=20>Go</size>"
            expect count Top/Go == 1
            expect visible Top/Go#1 == false
            expect visible No/Such == false
            expect count Top/List>@Button == 20
            expect at world:100,700 == [540, 1440]
            tap Top/Go
            tap 690,1710
            tap Top/List>List/Row#2>Row/Buy
            tap @ScrollView>@Button#1>Row/Buy
            down Top/Go
            move Top/List
            up)");
    EXPECT_THAT(_clicks, ElementsAre("Go", "Go", "Buy2", "Buy1"));
}

TEST_F(DriverTest, AWrongCommandSaysWhyAndDoesNothing) {
    std::uint64_t frame = engine::Time::Frame();
    // List/Row#5 lies at 200 - 50 - 500 = -350 in the list, whose mask ends at -200, so it counts
    // as off screen although the screen goes on below the list.
    for (auto [command, reason] : {std::pair{"jump", "unknown command"},
                                   {"tap", "missing TARGET"},
                                   {"tap Top/Go now", "end of the line"},
                                   {"tap Top/Go#1", "hidden"},
                                   {"tap Top/Go#2", "nothing matches"},
                                   {"tap Top/Go#x", "malformed"},
                                   {"tap Top/List>", "malformed"},
                                   {"tap @Nothing", "unknown class"},
                                   {"tap Top/Away", "off screen"},
                                   {"tap List/Row#5", "off screen"},
                                   {"tap -1,5", "off screen"},
                                   {"drag Top/Go No/Such", "nothing matches"},
                                   {"up", "not down"},
                                   {"wait -1", "SECONDS"},
                                   {"wait soon", "SECONDS"},
                                   {"type hello", "no text field"},
                                   {"network maybe", "on|off"},
                                   {"clock 2025-02-30 00:00:00", "YYYY-MM-DD"},
                                   {"set key [1]", "a number or a text"},
                                   {"set key text", "JSON"},
                                   {"get weather", "unknown query"},
                                   {"get text Top/Away", "no label"},
                                   {"until 5 scene ~ 1", "contains"},
                                   {"expect text No/Such != 1", "nothing matches"}})
        EXPECT_THAT(ErrorOf(command), HasSubstr(reason)) << command;
    // A command that fails must not let a single frame pass.
    EXPECT_EQ(engine::Time::Frame(), frame);
}

TEST_F(DriverTest, ConditionsCompareByKind) {
    // A float 0.1 widened to double is about 0.1000000015, so a plain comparison could find it
    // greater than 0.1. Null equals null, but has no order: neither >= nor <= holds.
    Play("set n 5\nset f 0.1\nset s \"a b\"");
    for (auto [condition, holds] : {std::pair{"pref n == 5.0", true},
                                    {"pref n == \"5\"", false},
                                    {"pref n != 5", false},
                                    {"pref n < 5", false},
                                    {"pref n <= 5", true},
                                    {"pref n > 4.5", true},
                                    {"pref f == 0.1", true},
                                    {"pref f > 0.1", false},
                                    {"pref none == null", true},
                                    {"pref none >= 0", false},
                                    {"pref none <= 0", false},
                                    {"pref s contains \" b\"", true},
                                    {"pref s contains \"c\"", false},
                                    {"tree contains \"Top/List>List/Row>Row/Buy\"", true},
                                    {"tree contains \"Hidden\"", false},
                                    {"overflow contains \"Top/Tight\"", true},
                                    {"overflow contains \"Top/Go\"", false},
                                    {"stats.nodes > 40", true}})
        EXPECT_EQ(ErrorOf(std::string("expect ") + condition).empty(), holds) << condition;
}

TEST_F(DriverTest, UntilWaitsForAnElementThatIsNotThereYet) {
    Play("clock 2030-01-01 00:00:00");
    engine::After(*this, 2.5f,
                  [] { engine::Instantiate(Json::Parse(R"({"path": "Late", "Label": {"text": "hi"}})")); });
    EXPECT_THAT(ErrorOf("until 1 text Late == \"hi\""), HasSubstr("nothing matches"));
    // The element appears after 2.5 seconds and ends the wait there, not after 60, so the clock,
    // which runs with the game's time, reads 2 seconds past.
    Play("until 60 text Late == \"hi\"");
    EXPECT_EQ(platform::DateTime::From(platform::WallClock::Now()).Text(), "2030-01-01 00:00:02");
}

TEST_F(DriverTest, ScrollsAListBothWaysWithoutClicking) {
    // Row 19 needs a scroll down, the others one back up. Each tap gives one entry, so a drag that
    // also clicked a button would add a stray one.
    for (int row : {19, 7, 0}) Play(fmt::format("scroll Top/List List/Row#{0}\ntap List/Row#{0}>Row/Buy", row));
    EXPECT_THAT(_clicks, ElementsAre("Buy19", "Buy7", "Buy0"));
}

TEST_F(DriverTest, TypesPinchesAndHitsKeys) {
    float spread = 0.0f;
    int backs = 0;
    engine::EveryFrame(*this, [&] {
        const auto& touches = engine::Input::Touches();
        // A pinch shows as two touches, and the sum of their changes in distance has to come to
        // the -150 asked for.
        if (touches.size() == 2) spread += touches[1].delta.x - touches[0].delta.x;
        backs += engine::Input::KeyPressed(engine::Key::Back);
    });
    // The tap gives the field the focus that type needs, and the words replace "old", the space
    // included.
    Play("pinch -150\nkey back\ntap Top/Field\ntype two words");
    EXPECT_EQ(spread, -150.0f);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(Get("text Top/Field"), Json("two words"));
}

TEST_F(DriverTest, ReadsAChannelsVolumeOnceThereIsSound) {
    EXPECT_THAT(ErrorOf("get volume 9"), HasSubstr("not been set up"));
    AudioManager::GetInstance()->Init();
    Play("wait 0.1");
    AudioManager::GetInstance()->SetVolumn(AudioSourceType::Background, 0.3f);
    Play("expect volume 9 == 0.3\nexpect volume 0 != 0.3");
    EXPECT_THAT(ErrorOf("get volume 11"), HasSubstr("no sound channel"));
}

TEST_F(DriverTest, AScriptEndsWhenTheGameQuits) {
    engine::After(*this, 1.0f, engine::Application::Quit);
    // The wait ends with the game after 1 second, and the line after it is no command, so reading
    // it would be an error.
    Play("wait 1000\nnever read");
    EXPECT_LT(engine::Time::Now(), 2.0);
    EXPECT_THAT(ErrorOf("ready"), HasSubstr("has quit"));
}

TEST_F(DriverTest, TheMonkeyFollowsItsSeed) {
    auto clicksWith = [this](const char* seed) {
        Launch({"--seed", seed});
        // A launch starts a new game without the small screen, so it is built again, which also
        // empties the log.
        BuildScreen();
        Play("monkey 20");
        return _clicks;
    };
    auto clicks = clicksWith("3");
    // Two idle monkeys would agree as well.
    EXPECT_GT(clicks.size(), 10u);
    EXPECT_EQ(clicksWith("3"), clicks);
    EXPECT_NE(clicksWith("4"), clicks);
}

}  // namespace
