/*
 * Drives quest lines, parts quests and missions through changes to the user data and checks the
 * progress they report. The fixture swaps in a small table of goals, loads a line from it and
 * keeps the latest reported value. The last two tests instead check the rules that the rows of the
 * quest and mission tables must keep.
 */
#include <set>

#include "progression/missions/MissionHandler.h"
#include "progression/quests/PartsQuest.h"
#include "progression/quests/QuestHandler.h"
#include "services/adverts/AdsManager.h"
#include "support/GameDataTest.h"

namespace {

class QuestTest : public GameDataTest {
protected:
    struct Goal {
        int number, type, code, target;
    };

    static void SetGoals(const std::vector<Goal>& goals) {
        std::vector<QuestData> rows;
        rows.reserve(goals.size());
        for (const Goal& goal : goals) rows.push_back({goal.number, goal.type, goal.code, goal.target});
        ReplaceTable(kFile, engine::ToJson(rows).Dump());
    }

    // The table must be replaced before Load reads it, and the handler connected before the value
    // and number are set, so that the first report already reaches progress.
    void StartLine(QuestHandler& line, const std::vector<Goal>& goals) {
        SetGoals(goals);
        line.Load(kFile);
        line.OnUpdateQuestValue.Connect(line, [this](int value) { progress = value; });
        line.UpdateQuestValue(0);
        line.UpdateQuestNumber(0);
    }

    static void Raise(const std::string& key) { UserData::AddUserData(key, 1); }

    static inline const std::string kFile = "QuestData.json";
    int progress = -1;
};

TEST_F(QuestTest, CurrencyAndAdvertTypesCountOnlyWhatIsTheirOwn) {
    // Every amount differs, so counting the wrong currency or mixing gains with spending changes
    // the total.
    const auto play = [] {
        UserData::AddUserData(RewardType::Gold, 100);
        UserData::AddUserData(RewardType::Cash, 200);
        UserData::AddUserData(RewardType::RebirthPoint, 300);
        UserData::UsedUserData(CostType::Gold, 10);
        UserData::UsedUserData(CostType::Cash, 20);
        UserData::UsedUserData(CostType::RebirthPoint, 30);
        for (AdsTag tag : {AdsTag::AutoCreate, AdsTag::DoubleStar})
            AdsManager::GetInstance()->AdsDatas.At(tag).OnGetRewardVideo.Raise();
    };
    // Type 1 sees only the 10 gold spent and type 2 only the 100 gained. Type 18 counts one advert
    // for each of the two tags, and type 7 counts nothing here. The target of 1000 is out of
    // reach, so no line completes midway.
    const std::tuple<int, int, int> cases[] = {{1, -1, 10},  {2, -1, 100},  {11, -1, 300}, {12, -1, 30},
                                               {13, -1, 20}, {14, -1, 200}, {18, -1, 2},   {7, -1, 0}};
    for (auto [type, code, expected] : cases) {
        QuestHandler line;
        StartLine(line, {{0, type, code, 1000}});
        play();
        EXPECT_EQ(progress, expected) << "type " << type << ", code " << code;
    }
}

TEST_F(QuestTest, AQuestThatIsCompleteFromItsStartDoesNotFeedTheNext) {
    // Level 12 already meets the target of 10. After NextQuest the level must no longer be
    // listened to, or raising it would move the gold quest off 0.
    UserData::IntData().SetValue(UserKeys::kLevel, 12);
    QuestHandler line;
    StartLine(line, {{0, QuestType::kPlayerLevel, -1, 10}, {1, QuestType::kGainGold, -1, 50}});
    EXPECT_EQ(progress, 12);
    line.NextQuest();
    Raise(UserKeys::kLevel);
    EXPECT_EQ(progress, 0);

    // A cloud load changes the quest without completing it.
    line.UpdateQuestNumber(0);
    line.UpdateQuestValue(0);
    // The gold quest was left unfinished, so its listener must go when the number changes;
    // otherwise this would report 5.
    UserData::AddUserData(RewardType::Gold, 5);
    EXPECT_EQ(progress, 0);
}

TEST_F(QuestTest, AStageQuestFollowsTheStoredChapter) {
    UserData::IntData().SetValue(UserKeys::kStageType, 1);
    UserData::IntData().SetValue(UserKeys::kHighStage + "0", 200);
    UserData::IntData().SetValue(UserKeys::kHighStage + "1", 29);
    QuestHandler line;
    StartLine(line, {{0, QuestType::kBestStage, -1, 50}});
    // Stage type 1 selects the entry ending in "1", and progress is one more than its stored 29.
    // Reading the other chapter would give a number above 200.
    EXPECT_EQ(progress, 30);
}

TEST_F(QuestTest, APartsQuestReportsUntilItIsCompleteOrGivenUp) {
    PartsQuest quest;
    quest.SetPartsShopData({{0, {.partsQuest = QuestType::kGainGold, .questCode = -1, .questValue = 4}}});
    int completions = 0;
    quest.OnCompleteQuest.Connect(quest, [&completions] { ++completions; });
    quest.UpdatePartsNumber(0);
    UserData::AddUserData(RewardType::Gold, 3);
    EXPECT_EQ(quest.GetQuestProgressRate(), 0.75f);

    // Giving up with -1 stops the counting but keeps the value, so the 3 more gold leave it at 3.
    quest.UpdatePartsNumber(-1);
    UserData::AddUserData(RewardType::Gold, 3);
    EXPECT_EQ(quest.CurQuestValue().Value(), 3);

    quest.UpdatePartsNumber(0);
    // The quest resumes from 3: the first gold reaches the target of 4 and completes it, and the
    // second must not complete it again.
    for (int i = 0; i < 2; ++i) UserData::AddUserData(RewardType::Gold, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(QuestTest, AMissionCountsOnceHoweverOftenItsNumberIsGivenAndIsMeasuredOnlyAgainstItsOwnTarget) {
    SetGoals({{0, QuestType::kGainGold, -1, 5}, {1, QuestType::kGainGold, -1, 50}});
    MissionHandler missions;
    missions.Load(kFile);
    missions.OnCompleteMission.Connect(missions, [] { ADD_FAILURE() << "complete too soon"; });
    // The value 20 would pass mission 0's target of 5 but not mission 1's 50, so any completion
    // means the wrong target was used. Listening twice would turn 20 + 7 into 34 instead of 27.
    missions.UpdateMissionValue(QuestType::kGainGold, 20);
    for (int i = 0; i < 2; ++i) missions.UpdateCurMissionNumber(QuestType::kGainGold, 1);
    UserData::AddUserData(RewardType::Gold, 7);
    EXPECT_EQ(missions.MissionValues().At(QuestType::kGainGold).Value(), 27);
}

TEST_F(QuestTest, TheMainLineHasNoGapAndNoGoalThatCouldBlockIt) {
    using namespace QuestType;
    const std::set<int> endless{kPlayerLevel, kGainGold,       kDestroyEnemies, kBeatBosses,
                                kBestStage,   kReturn,         kMerge,          kGainRebirthPoints,
                                kSeatCrew,    kCreateFighters, kPlaceFurniture};
    // These can be used up, so they only introduce their screens, long before a player could have done that.
    const std::set<int> finite{kSpendGold,           kSpendJewels,    kResearchDamage,
                               kResearchAttackSpeed, kResearchHealth, kResearchFighters,
                               kLevelUpCrew,         kCombine,        kGetParts};
    constexpr int kLastIntroduction = 50;

    const auto rows = GameDataManager::GetInstance()->GetRows<QuestData>("QuestData.json");
    EXPECT_GE(rows.size(), 120u);
    // The first check increments number, so the second sees the row's number plus one. The finite
    // types are therefore accepted up to quest 49 and refused from 50 on.
    for (int number = 0; const QuestData& row : rows) {
        EXPECT_EQ(row.missonNum, number++);
        EXPECT_TRUE(endless.contains(row.questType) || (finite.contains(row.questType) && number <= kLastIntroduction))
            << "quest " << row.missonNum;
    }
}

TEST_F(QuestTest, EachMissionTypeIsOneRunOfNumbersAndPaysJewels) {
    const auto rows = GameDataManager::GetInstance()->GetRows<QuestData>("MissionData.json");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Compares two truths: the number rises by exactly one if and only if the type stays the
        // same. Within a type 6 must be followed by 7, while a new type may not simply carry on
        // from the last number.
        EXPECT_EQ(rows[i].missonNum == rows[i - 1].missonNum + 1, rows[i].questType == rows[i - 1].questType) << i;
        // Claiming all shows one sum.
        EXPECT_EQ(rows[i].rewardType, RewardType::Cash) << i;
    }
}

}  // namespace
