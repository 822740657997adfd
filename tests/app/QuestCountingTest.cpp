/*
 * Quests and missions are given goals made up by the test, then the deeds are done in the running
 * game and the stored progress is compared. StartWithGoals relaunches the game with plenty of
 * currency and replaces the rows of one data file before play begins. The helpers then do one deed
 * each, through the screens where there is one and through the managers otherwise. The first test
 * checks that missions of different types do not count each other's deeds, the second how a
 * research quest treats levels that are already bought.
 */
#include "battle/bosses/Boss.h"
#include "battle/bosses/BossManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/ship/AirplaneManager.h"
#include "foundation/player/UserData.h"
#include "garage/crew/AnimalManager.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/quests/QuestData.h"
#include "screens/views/GameViewBase.h"
#include "support/PlayTest.h"

using namespace QuestType;

namespace {

/// Quests and missions, counting what happens in the running game.
class QuestCounting : public PlayTest {
protected:
    // Used as damage that nothing survives, and also as the ship's health where it has to outlast
    // a whole test.
    static constexpr float kLethal = 1e12f;
    static constexpr int kRabbit = 3;

    // The currency is set first and the caller's commands follow, so a purchase does not fail for
    // lack of money. The goals are put in place before "ready" is played.
    void StartWithGoals(const std::string& file, const std::vector<QuestData>& goals, const std::string& stored) {
        Launch();
        StartWith("set user_gold 2000000000\nset user_jewel 1000000\nset user_rebirth_point 1000000\n" + stored,
                  [&](GameDataManager& data) { SetRows(data, file, goals); });
        Play("ready");
    }

    /// Opens a screen for these commands.
    void On(const std::string& view, const std::string& commands) {
        // The screen is switched off again at the end, so that it does not cover what the next
        // deed has to tap.
        Find<GameViewBase>().EnableView(view);
        Play("wait 1\n" + commands);
        Find<GameViewBase>().GetView(view)->Node().SetActive(false);
    }

    void Research(int row) { On("View/Research", fmt::format("tap @UpgradeElement#{}>Button/Upgrade", row)); }

    void Merge(int grade) {
        // Both fighters have the same grade and stand at the two ends of the drag, so dropping one
        // on the other merges them.
        for (float x : {-500.0f, 500.0f}) Find<PlayerManager>().CreateMergeFighter(grade, {x, -300.0f}, true);
        Play("drag world:-500,-300 world:500,-300");
    }

    void DestroyEnemy() {
        Play("until 30 count @Enemy > 0");
        engine::Scene::Find<Enemy>()->TakeDamage(kLethal);
    }

    static void BeatBoss() {
        Find<BossManager>().CreateBoss(0);
        engine::Scene::Find<Boss>()->TakeDamage(kLethal);
    }

    void SeatAnimal() {
        Find<AnimalManager>().CreateAnimal(kRabbit);
        On("View/Animal", R"(tap View/Animal>@AnimalUpgradeElement#0
                             tap @AnimalExpandView>Button/Equip
                             tap View/Animal>@AnimalEquipElement#0)");
    }

    void PlaceFurnitureAgain() {
        // Equip is tapped twice in a row, yet the deed table expects the whole sequence to count
        // once.
        On("View/Interior", R"(tap View/Interior>@InventoryImgScrollBtn#0
                               tap View/Interior>Button/Equip
                               tap View/Interior>Button/Equip)");
    }

    void Combine(int tab, const std::string& row) {
        // The loop only collects the taps while it creates the five pieces, so all of them exist
        // before the screen opens and rows 0 to 4 can be selected.
        std::string taps = fmt::format("tap View/Combine>Button/Combine{}\n", tab);
        for (int i = 0; i < 5; ++i) {
            tab == 0 ? Find<AnimalManager>().CreateAnimal(kRabbit) : Find<HomeObjectManager>().AddHomeObject(0);
            taps += fmt::format("tap View/Combine>@{}#{}\n", row, i);
        }
        On("View/Combine", taps + "tap View/Combine>Image/Box\nwait 1\ntap View/CommonReward>Button/Close\nwait 1");
    }
};

TEST_F(QuestCounting, EachDeedCountsForItsOwnTypeAlone) {
    struct Deed {
        int type;
        int count;
        std::function<void()> play;
    };
    const auto raise = [](const std::string& key) { UserData::AddUserData(key, 1); };
    // The order matters: levelling up the crew taps the seat that SeatAnimal has filled. Deeds
    // that use raise change a stored level directly, without a screen, and name two different
    // levels to show that each counts for the same type. The two research deeds for damage thus
    // add 1 and 2, and that type stands at 3 afterwards.
    const Deed deeds[] = {
        {kResearchDamage, 1, [&] { Research(0); }},
        {kResearchDamage, 2, [&] { raise("airplane_property_level0"), raise("airplane_property_level10"); }},
        {kResearchAttackSpeed, 1, [&] { Research(1); }},
        {kResearchHealth, 1, [&] { Research(2); }},
        {kResearchFighters, 2, [&] { raise("merge_level0"), raise("merge_level9"); }},
        {kSeatCrew, 1, [&] { SeatAnimal(); }},
        {kLevelUpCrew, 1,
         [&] { On("View/Animal", "tap View/Animal>@AnimalEquipElement#0\ntap View/AnimalSelect>Button/Upgrade"); }},
        {kPlaceFurniture, 1, [&] { PlaceFurnitureAgain(); }},
        {kCombine, 1, [&] { Combine(0, "AnimalUpgradeElement"); }},
        {kCombine, 1, [&] { Combine(1, "InventoryImgScrollBtn"); }},
        {kGetParts, 1, [&] { Find<AirplanePartsView>().GetParts(0); }},
        {kMerge, 1, [&] { Merge(3); }},
        {kDestroyEnemies, 1, [&] { DestroyEnemy(); }},
        {kBeatBosses, 1, [&] { BeatBoss(); }},
        {kReturn, 1, [&] { On("View/Return", "tap View/Return>Button/Return"); }},
    };
    // As missions, all of the types count side by side.
    std::map<int, int> expected;
    std::vector<QuestData> missions;
    // emplace succeeds only for the first deed of a type, so research damage and combining, which
    // occur twice, still get one mission each. The target of 1000 lies far above any count reached
    // here.
    for (const Deed& deed : deeds)
        if (expected.emplace(deed.type, 0).second) missions.push_back({deed.type * 10, deed.type, -1, 1000});
    StartWithGoals("MissionData.json", missions, "");
    // The battle neither ends the stage nor destroys enemies of its own accord.
    Find<AirplaneManager>().MainAirplane->OnAttack.Clear();
    Find<AirplaneManager>().MainAirplane->Health->SetHp(kLethal);
    // Connected before the first deed, so that fighters created by later deeds do no damage and
    // cannot add to the enemy or boss counts.
    Find<PlayerManager>().OnCreateMergeFighter.Connect(*this, [](Player& fighter) { fighter.Damage = 0.0f; });

    for (const Deed& deed : deeds) {
        deed.play();
        expected[deed.type] += deed.count;
        // Every type is compared after each deed, not just the one that was played, so a deed that
        // also counts elsewhere is caught at once and named in the message.
        for (auto [type, count] : expected)
            ASSERT_EQ(UserData::IntData().GetValue(UserKeys::kMissionValue, type), count)
                << "type " << type << " after a deed of type " << deed.type;
    }
}

TEST_F(QuestCounting, AResearchQuestIsCompleteOnceNoLevelIsLeftToBuy) {
    constexpr int kTarget = 5;
    const auto start = [&](int type, int code, const std::string& stored) {
        StartWithGoals("QuestData.json", {{0, type, code, kTarget}}, "set user_quest_value 0\n" + stored);
    };
    const auto progress = [] { return UserData::IntData().GetValue(UserKeys::kQuestValue); };

    // With code -1 the quest is about all fighter levels, so one level far past its end does not
    // complete it.
    start(kResearchFighters, -1, "set merge_level4 9999");
    EXPECT_EQ(progress(), 0);
    // Nothing is stored here: merge_level4 still holds 9999 from the start above. The quest now
    // asks for level 4 alone, which has nothing left to buy, so its progress is the full target
    // from the beginning.
    start(kResearchFighters, 4, "");
    EXPECT_EQ(progress(), kTarget);
    start(kResearchFighters, 3, "");
    // Only merge_level3 matches code 3, so two raised levels give a progress of 1.
    for (const char* key : {"merge_level2", "merge_level3"}) UserData::AddUserData(key, 1);
    EXPECT_EQ(progress(), 1);

    const auto top = Find<AirplaneManager>().AirplaneDatas().At(AirplaneType::Small).size() - 1;
    // Two steps below the last row leave exactly two purchases. With ten rows, top is 9 and the
    // level goes from 7 to 8 to 9. The second purchase completes the quest although 2 is less than
    // the target of 5.
    start(kResearchDamage, -1, fmt::format("set airplane_property_level00 {}", top - 2));
    Research(0);
    EXPECT_EQ(progress(), 1);
    Research(0);
    Play("expect visible View/Quest>Text/QuestComplete == true");
    // The level is still at its top from the purchases above, so a new quest of this type is
    // complete as soon as it starts.
    start(kResearchDamage, -1, "");
    Play("expect visible View/Quest>Text/QuestComplete == true");
}

}  // namespace
