/*
 * The tutorial is played by following its pointing finger, and is interrupted at each of its early
 * actions to see whether it can still be finished. PlayUpTo stores a fresh starting point, calls
 * Start, and repeats Act as often as the test parameter says. Then the process is killed or the
 * stage is lost, and Finish goes on acting until the stored flag says that the tutorial is over.
 * The remaining tests begin at a stored step and look at merging, at the finger's place on the
 * turning menu, and at which merge ends a step.
 */
#include <csignal>

#include "app/driver/Target.h"
#include "battle/ship/AirplaneManager.h"
#include "foundation/player/UserData.h"
#include "garage/fighters/PlayerManager.h"
#include "support/GameTest.h"

namespace {

/// The game is killed, or a stage is lost, at every point of the tutorial, which still has to be finished.
class TutorialTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Start() {
        // Waits until the tutorial is visible and then a little longer, so that the first Act
        // finds its highlight in place.
        Play("start\nready\nuntil 3 visible View/Tutorial == true\nwait 1.8");
        ExpectOwnMessage();
    }

    void PlayUpTo(int actions) {
        Play("set user_read_prolog 1\nset user_stage_type 0");
        Start();
        for (int i = 0; i < actions; ++i) Act();
    }

    static int Step() { return UserData::IntData().GetValue(UserKeys::kTutorialNum); }
    static bool IsFinished() { return UserData::IntData().GetValue(UserKeys::kShowTutorial) == 1; }
    bool IsShown(const std::string& target) { return Get("visible " + target) == engine::Json(true); }

    /// One thing that a player who follows the finger would do.
    void Act() {
        // An open reward or supply ship window is closed first, whatever the step, and that counts
        // as one action. The stored step alone would not tell that such a window is in the way.
        if (IsShown("View/CommonReward")) {
            Play("tap View/CommonReward>Button/Close");
        } else if (IsShown("View/SupplyShip")) {
            // Closing takes the place of the finger's action, which is left for the next call.
            Play("tap View/SupplyShip>Button/Close");
        } else if (Step() == 3 || Step() == 5 || Step() == 13) {
            Play("drag Object/Highlight0 Object/Highlight1");
        } else {
            Play("tap Object/Highlight0");
        }
        Play("wait 1.8");
        ExpectOwnMessage();
    }

    void ExpectOwnMessage() {
        const std::map<int, std::string> words{
            {3, "Two of a kind"}, {5, "borrowed"}, {7, "tap the menu"}, {14, "shop"}};
        // Only the four steps listed have a text to compare, so for the others this checks
        // nothing.
        if (!words.contains(Step())) return;
        EXPECT_THAT(Get("text Text/Explanation").Dump(), testing::HasSubstr(words.at(Step())));
    }

    void Finish() {
        // The limit keeps a tutorial that is stuck from looping forever, and the assertion below
        // then names the step. The few extra actions leave room for steps that are played again
        // after an interruption.
        for (int actions = 0; actions < kActions + 5 && !IsFinished(); ++actions) Act();
        ASSERT_TRUE(IsFinished()) << "stuck at step " << Step();
        Play("tap View/Top>Button/Research\nexpect errors == []");
        EXPECT_EQ(engine::Time::Scale(), 1.0f);
        EXPECT_GE(UserData::IntData().GetValue(UserKeys::kQuestNumber), 2);
    }

    /// The tip of the finger lies closer to the ring-menu entry than to any other icon, and on it or
    /// just above it, wherever the finger is in its tap.
    void ExpectFingerOn(const std::string& entry) {
        // The finger's picture has its tip at its pivot.
        const engine::Vec2 tip = app::Target("Object/Highlight0>Image/Finger").Node().Position();
        const engine::Node& asked = app::Target("View/ExpandMenu>" + entry).Node();
        const auto distance = [tip](const engine::Node* icon) { return glm::distance(tip, icon->Position()); };
        const std::vector<engine::Node*> icons = app::Target("View/ExpandMenu>@CircleScrollElement").Matches();
        // The minimum is taken over the icons' distances to the tip, and comparing addresses shows
        // that it is this very entry and not one that looks the same.
        EXPECT_EQ(std::ranges::min(icons, {}, distance), &asked) << entry << " at step " << Step();
        EXPECT_LT(distance(&asked), asked.WorldRect().Size().y) << entry << " at step " << Step();
    }

public:
    // Public because the instantiation below reads it from outside the class. The parameters run
    // from 0 to 18.
    static constexpr int kActions = 19;
};

TEST_P(TutorialTest, CanBeFinishedAfterAKill) {
    // The death test runs its statement in a child process, which launches a game of its own, so
    // the one from the fixture is closed first.
    Close();
    const auto playUntilKilled = [this] {
        Launch();
        PlayUpTo(GetParam());
        // The signal is raised only if all went well and the tutorial is still running. Otherwise
        // the child returns normally, and ASSERT_EXIT fails because it was not killed.
        if (!HasFailure() && !IsFinished()) std::raise(SIGKILL);
    };
    ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    Launch();
    Start();
    // Progress must have been saved exactly when at least one action was done before the kill.
    // With parameter 0 the tutorial begins again at step 0.
    EXPECT_EQ(Step() > 0, GetParam() > 0);
    Finish();
}

TEST_P(TutorialTest, CanBeFinishedAfterALostStage) {
    constexpr float kLethal = 1e12f;
    PlayUpTo(GetParam());
    // Nothing is hit while time stands still.
    if (engine::Time::Scale() == 0.0f) Act();
    AirplaneBase& ship = *engine::Scene::Find<AirplaneManager>()->MainAirplane;
    // Ship and fighters are all brought down, so nobody is left to carry the stage on.
    ship.TakeDamage(kLethal);
    for (const auto& fighter : engine::Scene::Find<PlayerManager>()->Players()) fighter->TakeDamage(kLethal);
    // The player goes on following the finger, into the black hole and beyond.
    for (int actions = 0; actions < 4 && !IsFinished(); ++actions) Act();
    Play("wait 5");
    Finish();
    EXPECT_TRUE(ship.Life->IsLife());
}

INSTANTIATE_TEST_SUITE_P(AfterSoManyActions, TutorialTest, testing::Range(0, TutorialTest::kActions));

TEST_F(TutorialTest, AMergeStepThatWasCutShortIsPlayedAgainWithNewFighters) {
    // Each pair is a step and the counter stored within it, so {3, 2} resumes step 3 partway
    // through. The merge positions are cleared, so the fighters needed must be handed out again,
    // and a single Act has to lead to the next step.
    for (auto [step, counter] : {std::pair{3, 0}, {3, 2}, {5, 1}}) {
        Launch();
        Play(fmt::format(R"(set user_read_prolog 1
                            set user_stage_type 0
                            set user_quest_number 1
                            set user_quest_value 0
                            set user_merge_position ""
                            set user_tutorial_num {}
                            set user_tutorial_value {})",
                         step, counter));
        Start();
        EXPECT_EQ(Step(), step);
        Act();
        EXPECT_EQ(Step(), step + 1);
    }
}

TEST_F(TutorialTest, TheFingerStaysOnEachMenuEntryWhileTheRingTurns) {
    Play("set user_read_prolog 1\nset user_stage_type 0\nset user_quest_number 2\nset user_tutorial_num 7");
    Start();
    Play("tap Object/Highlight0\nwait 1.8");
    ExpectFingerOn("Button/Element");
    Play("tap Object/Highlight0\nwait 0.5");
    ExpectFingerOn("Button/Character");

    // The press that starts turning the ring ends the step, and the next entry moves under the finger.
    const engine::Json pressed = Get("at Object/Highlight0");
    const engine::Node& interior = app::Target("View/ExpandMenu>Button/Interior").Node();
    const engine::Vec2 unturned = interior.Position();
    constexpr float kRise = 80.0f;
    // Only the second coordinate changes, by 80, and the press is held, so the ring is still being
    // dragged when the finger is checked.
    Play(fmt::format("down Object/Highlight0\nmove {},{}\nwait 0.1", pressed.AsArray().at(0).AsFloat(),
                     pressed.AsArray().at(1).AsFloat() + kRise));
    ExpectFingerOn("Button/Interior");
    Play("up\nwait 0.4");
    ExpectFingerOn("Button/Interior");
    // The entry has moved by more than its own height, so the checks above prove that the finger
    // followed it and did not just stay on a ring at rest.
    EXPECT_GT(glm::distance(interior.Position(), unturned), interior.WorldRect().Size().y);

    Play("tap Object/Highlight0\nwait 0.5");
    ExpectFingerOn("Button/Mission");
    Play("tap Object/Highlight0\nwait 0.5");
    ExpectFingerOn("Button/Illust");
    Play("tap Object/Highlight0\nwait 1.8\ndrag Object/Highlight0 Object/Highlight1\nwait 1.8");
    ExpectFingerOn("Button/Shop");
    Finish();
}

TEST_F(TutorialTest, OnlyTheBorrowedPairEndsItsStep) {
    Play("set user_read_prolog 1\nset user_stage_type 0\nset user_quest_number 2\nset user_tutorial_num 5");
    Start();
    auto& board = *engine::Scene::Find<PlayerManager>();
    // These two are the player's own fighters, not the borrowed pair. Their merge must succeed, as
    // the assertion after the drag shows, yet leave the tutorial at step 5.
    for (float x : {-500.0f, 500.0f}) board.CreateMergeFighter(0, {x, 0.0f}, true);
    Play("drag world:-500,0 world:500,0");
    ASSERT_TRUE(board.GetPlayer(1, 0));
    EXPECT_EQ(Step(), 5);
    Finish();
}

}  // namespace
