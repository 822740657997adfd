/*
 * Plays the main scene through scripted commands and checks what is left in the preferences, on
 * the board and in the ship. A test stores its starting values with the script given to StartGame
 * or StartWith, acts on the managers or by drags and taps, waits and reads the result back.
 * Preferences outlast Launch, so a later run can be compared with an earlier one.
 */
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/rules/BuffCalculator.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerManager.h"
#include "platform/Preferences.h"
#include "services/cloud/GpgsManager.h"
#include "support/PlayTest.h"

namespace {

class Hub : public PlayTest {
protected:
    static constexpr float kLethal = 1e12f;

    // Looks the ship up at each call, so it gives the new one after CreateAirplane or a scene load
    // has replaced the old.
    static AirplaneBase& Ship() { return *Find<AirplaneManager>().MainAirplane; }

    // The two stand at the very points that MergePair drags between, so a change of the
    // coordinates here must be made there too.
    static void PlacePair(int grade) {
        for (float x : {-500.0f, 500.0f}) Find<PlayerManager>().CreateMergeFighter(grade, {x, -300.0f}, true);
    }

    void MergePair() { Play("drag world:-500,-300 world:500,-300"); }
};

TEST_F(Hub, StoredChoicesOutOfRangeStillStart) {
    StartGame("set user_stage_value 99999\nset user_airplane_type -3");
    // The stage comes down to the last one, while the type -3 becomes 0 and is kept under the
    // damaged0 key. Two values are wrong, but a single error is expected.
    EXPECT_EQ(Get("pref user_stage_value"), Find<StageSystem>().LastStage());
    Play(R"(expect pref user_airplane_type == 0
            expect pref user_airplane_type_damaged0 == -3
            expect visible Platform/DamagedSave == true)");
    EXPECT_EQ(Get("errors").AsArray().size(), 1);

    // A chapter that is none of them is chosen again.
    Launch();
    Play(R"(set user_stage_type 7
            start
            until 10 scene == "MainScene"
            expect pref user_stage_type == -1
            expect pref user_stage_type_damaged0 == 7)");
}

TEST_F(Hub, AStartThatFailsSaysWhyAndSavesNothing) {
    for (std::string file : {"EnemyData.json", "UserLevelupData.json", "StageData0.json"}) {
        SCOPED_TRACE(file);
        Launch();
        StartWith("set user_stage_value -1\nset user_exp 5000", [&file](auto& data) { data.SetData(file, "{}"); });
        Play("until 5 visible Object/StartFailure == true\nwait 5");
        EXPECT_THAT(Get("text Text/Reason").AsString(), testing::HasSubstr(file));
        Launch();
        Play("expect pref user_stage_value == -1\nexpect pref user_exp == 5000\nexpect pref user_level == null");
    }
}

TEST_F(Hub, TheFirstShipHasTheBuffsThatWerePublishedBeforeIt) {
    StartWith("", [](GameDataManager& data) {
        auto buffs = data.GetRows<BuffData>("BuffData.json");
        // A value of 50 means 50 percent: the ship must have at least 1.5 times the hp of its data
        // row.
        buffs.at(0) = {.index = 0, .buffCode = BuffType::HpUp, .buffValue = 50.0f};
        SetRows(data, "BuffData.json", buffs);
    });
    Play("ready");
    EXPECT_GE(Ship().Health->MaxHp(), Ship().Data.hp * 1.5f);
}

TEST_F(Hub, TheBigShipsTurretsGoOnFiringUnderANewCaptain) {
    constexpr int kPilotAnimal = 17;
    StartGame("set user_airplane_type 2");
    int shots = 0;
    // The handler sits on the element that exists now, so shots fired after a change of pilot are
    // counted only if that element stays.
    Ship().Element()->OnAttack.Connect(*this, [&shots] { ++shots; });
    Find<AirplaneManager>().SetPilot(kPilotAnimal);
    Play("wait 2.1");
    EXPECT_GT(std::exchange(shots, 0), 0);
    Find<AirplaneManager>().ResetPilot();
    Play("wait 2.1");
    EXPECT_GT(shots, 0);
}

TEST_F(Hub, ALostStageGoesBackByOneHoweverOftenItIsNoticedAndStaysMuted) {
    StartGame("set user_stage_value 5\nset user_bg_volume_on 0");
    Ship().TakeDamage(kLethal);
    Play("wait 1");
    // The ship's fall has already lost the stage; a fighter that falls a second later must not
    // take it on from 4 to 3.
    Find<PlayerManager>().CreateMergeFighter(0, {0.0f, 0.0f}, false);
    Find<PlayerManager>().GetPlayer(0)->TakeDamage(kLethal);
    Play("wait 6\nexpect pref user_stage_value == 4\nexpect volume 9 == 0\nexpect errors == []");
    EXPECT_TRUE(Ship().Life->IsLife());
}

TEST_F(Hub, WithTheShipDeadOnlyAMergeThatLeavesNoFighterLosesTheStage) {
    // Both pairs start at stage 5: merging two of grade 8 must leave it there, and two of grade 9
    // must bring it to 4.
    for (auto [grade, stageAfter] : {std::pair{8, 5}, {9, 4}}) {
        Launch();
        StartGame("set user_stage_value 5\nset user_merge_position \"\"");
        PlacePair(grade);
        Find<PlayerManager>().GetPlayer(1)->TakeDamage(kLethal);
        Ship().TakeDamage(kLethal);
        MergePair();
        Play("wait 5.5");
        EXPECT_EQ(Get("pref user_stage_value"), stageAfter) << "grade " << grade;
    }
}

TEST_F(Hub, NothingOfAShipOrOfAFailureOutlivesIt) {
    StartGame("set user_stage_value 5");
    Find<AirplaneManager>().CreateAirplane(AirplaneType::Middle);
    Play("wait 0.1\ndrag world:0,-700 world:200,-600");
    EXPECT_NEAR(Ship().Node().Position().x, 200.0f, 5.0f);

    Ship().TakeDamage(kLethal);
    // The scene goes while the loss is still running. The stage is read once the new scene is up
    // and must be the same six seconds later, whichever number it is.
    engine::Scene::Load("MainScene");
    Play("wait 1");
    const engine::Json stage = Get("pref user_stage_value");
    Play("wait 6\nexpect errors == []");
    EXPECT_EQ(Get("pref user_stage_value"), stage);
}

TEST_F(Hub, ACloudLoadRestartsFromExactlyTheCloudsValues) {
    StartGame("set user_level 20\nset user_exp 400\nset user_gold 777\nset user_stage_value 3");
    PlacePair(2);
    const std::vector<std::string> keys = {"user_level", "user_exp", "user_gold", "user_stage_value",
                                           "user_merge_position"};
    auto values = [&] {
        engine::Json::Array all;
        for (const std::string& key : keys) all.push_back(Get("pref " + key));
        return engine::Json(all);
    };
    GpgsManager::GetInstance()->SaveGame();
    Play("wait 0.3");
    const engine::Json saved = values();

    Launch();
    StartGame(
        "set user_level 0\nset user_exp 0\nset user_gold 0\nset user_stage_value 0\nset user_merge_position \"\"");
    PlacePair(9);
    Play(R"(tap View/Bottom>Button/Menu
            wait 1.5
            tap View/ExpandMenu>Button/System
            wait 1
            tap View/Setting>Button/Load
            tap View/CommonSelect>Button/Yes)");
    // The handle turns false when the old scene's board is destroyed. Waiting for that, at most
    // 100 times 0.1 or ten seconds, keeps the old scene from passing for the new one.
    const engine::Handle oldBoard(Find<PlayerManager>());
    for (int tenth = 0; oldBoard && tenth < 100; ++tenth) Play("wait 0.1");
    ASSERT_FALSE(oldBoard);
    Play("ready\nexpect errors == []");
    EXPECT_EQ(values(), saved);
    EXPECT_EQ(Find<PlayerManager>().GetPlayer(0)->MergeIndex, 2);
}

TEST_F(Hub, ACloudLoadThatNobodyWaitsForStillReloadsTheScene) {
    StartGame("set user_jewel 7");
    GpgsManager::GetInstance()->SaveGame();
    Play("wait 0.3");
    UserData::AddUserData(RewardType::Cash, 100);
    const engine::Handle oldBoard(Find<PlayerManager>());
    GpgsManager::GetInstance()->LoadGame();
    Play("wait 4.5");
    ASSERT_FALSE(oldBoard);
    Play("ready");
    // The save held 7 and the 100 came after it, so a load that reaches memory gives 7 + 1 = 8,
    // not 108.
    UserData::AddUserData(RewardType::Cash, 1);
    Play("expect pref user_jewel == 8\nexpect errors == []");
}

}  // namespace
