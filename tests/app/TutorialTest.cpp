#include <csignal>

#include "battle/ship/AirplaneManager.h"
#include "foundation/player/UserData.h"
#include "garage/fighters/PlayerManager.h"
#include "support/GameTest.h"

namespace {

/// The game is killed, or a stage is lost, at every point of the tutorial, which still has to be finished.
class TutorialTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Start() {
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
        if (IsShown("View/CommonReward")) {
            Play("tap View/CommonReward>Button/Close");
        } else if (IsShown("View/SupplyShip")) {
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
        if (!words.contains(Step())) return;
        EXPECT_THAT(Get("text Text/Explanation").Dump(), testing::HasSubstr(words.at(Step())));
    }

    void Finish() {
        for (int actions = 0; actions < kActions + 5 && !IsFinished(); ++actions) Act();
        ASSERT_TRUE(IsFinished()) << "stuck at step " << Step();
        Play("tap View/Top>Button/Research\nexpect errors == []");
        EXPECT_EQ(engine::Time::Scale(), 1.0f);
        EXPECT_GE(UserData::IntData().GetValue(UserKeys::kQuestNumber), 2);
    }

public:
    static constexpr int kActions = 19;
};

TEST_P(TutorialTest, CanBeFinishedAfterAKill) {
    Close();
    const auto playUntilKilled = [this] {
        Launch();
        PlayUpTo(GetParam());
        if (!HasFailure() && !IsFinished()) std::raise(SIGKILL);
    };
    ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    Launch();
    Start();
    EXPECT_EQ(Step() > 0, GetParam() > 0);
    Finish();
}

TEST_P(TutorialTest, CanBeFinishedAfterALostStage) {
    constexpr float kLethal = 1e12f;
    PlayUpTo(GetParam());
    // Nothing is hit while time stands still.
    if (engine::Time::Scale() == 0.0f) Act();
    AirplaneBase& ship = *engine::Scene::Find<AirplaneManager>()->MainAirplane;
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

TEST_F(TutorialTest, OnlyTheBorrowedPairEndsItsStep) {
    Play("set user_read_prolog 1\nset user_stage_type 0\nset user_quest_number 2\nset user_tutorial_num 5");
    Start();
    auto& board = *engine::Scene::Find<PlayerManager>();
    for (float x : {-500.0f, 500.0f}) board.CreateMergeFighter(0, {x, 0.0f}, true);
    Play("drag world:-500,0 world:500,0");
    ASSERT_TRUE(board.GetPlayer(1, 0));
    EXPECT_EQ(Step(), 5);
    Finish();
}

}  // namespace
