/*
 * Plays research, ship parts and the supply ship in the running game and checks what is shown,
 * paid and stored. Start writes the given settings ahead of the start command, so the game loads
 * them as if from an earlier session. The tests then tap through the driver or call a view found
 * by its path, and several compare against the game's own tables rather than against copied
 * numbers.
 */
#include <set>

#include "battle/ship/AirplaneManager.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserData.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/research/ResearchView.h"
#include "progression/supply/SupplyShipView.h"
#include "screens/views/GameViewBase.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// Research, ship parts and the supply ship in the running game.
class EconomyTest : public GameTest {
protected:
    void Start(const std::string& stored = "") {
        Play("set user_read_prolog 1\nset user_show_tutorial 1\nset user_stage_type 0\n" + stored + "\nstart\nready");
    }

    template <class T>
    static T& View(const std::string& path) {
        return *Scene::Find<GameViewBase>()->GetView<T>(path);
    }

    static AirplanePartsView& Parts() { return View<AirplanePartsView>("View/AirplaneParts"); }
    static int Stored(const std::string& key) { return UserData::IntData().GetValue(key); }
};

TEST_F(EconomyTest, TheLowestResearchLevelIsKnownFromTheStartAndALevelBeyondTheTableIsTheTop) {
    Start(R"(set user_gold 2000000000
             set airplane_property_level00 3
             set airplane_property_level01 5
             set airplane_property_level02 999)");
    const auto& levels = Scene::Find<AirplaneManager>()->AirplaneDatas().At(AirplaneType::Small);
    // The stored levels are 3, 5 and 999. The element damage follows the lowest, 3, and the
    // health, with no row 999, takes the last row.
    EXPECT_EQ(Scene::Find<AirplaneManager>()->MainAirplane->Data.elementDamage, levels.At(3).elementDamage);
    EXPECT_EQ(Scene::Find<AirplaneManager>()->MainAirplane->Data.hp, levels.At(std::ssize(levels) - 1).hp);
    // The last row has the index size - 1 and is shown as level size. The upgrade is tapped with
    // gold in plenty, so it is the missing next level that leaves 999 in place.
    Play(fmt::format(R"(tap View/Top>Button/Research
                        expect text View/Research>@UpgradeElement#2>Text/Level == "Lv.{}"
                        tap View/Research>@UpgradeElement#2>Button/Upgrade
                        expect pref airplane_property_level02 == 999)",
                     levels.size()));
}

TEST_F(EconomyTest, ResearchWritesLargeValuesOutInFullAndGroupsThePrices) {
    constexpr int kHealthLevel = 46;
    Start(fmt::format("set user_airplane_type 2\nset airplane_property_level2 {}", kHealthLevel));
    const auto& levels = Scene::Find<AirplaneManager>()->AirplaneDatas().At(AirplaneType::Big);
    const AirplaneData& now = levels.At(kHealthLevel);
    const float next = levels.At(kHealthLevel + 1).hp;
    // From ten million on, the general form of a number has an exponent, as in "1.09E+07".
    ASSERT_GE(now.hp, 1e7f);
    // A fraction would be rounded away by {:.0f} below, so the level must have whole health for
    // the texts to be comparable.
    ASSERT_EQ(now.hp, std::round(now.hp));
    Play("tap View/Top>Button/Research\nwait 0.1\nexpect overflow == []");
    const std::string row = "View/Research>@UpgradeElement#2>";
    // The plus and the < around the number make sure that it stands there whole, with no exponent
    // or further digits after it.
    EXPECT_THAT(Get("text " + row + "Text/Main").AsString(), testing::HasSubstr(fmt::format("+{:.0f}<", now.hp)));
    EXPECT_THAT(Get("text " + row + "Button/Upgrade").AsString(),
                testing::AllOf(testing::HasSubstr(fmt::format("+{:.0f}<", next)),
                               testing::HasSubstr("X" + FormatThousands(now.cost) + "<")));
}

TEST_F(EconomyTest, APartsGoalThatIsAlreadyMetIsShownCompleteOnStartingAndOnLoading) {
    constexpr int kLevelPart = 1;
    const std::string isComplete = R"(expect text View/PartsInfo1>Text/Cost == "Collect")";
    Start("set user_level 50");
    Parts().SelectedYes(kLevelPart);
    Play(isComplete);

    // The quest is cleared and then set by its number and value, with no SelectedYes. The button
    // has to say Collect on this way too.
    Parts().SetPartsQuestNumber(-1);
    Parts().SetPartsQuestValue(0);
    Parts().SetPartsQuestNumber(kLevelPart);
    Parts().SetPartsQuestValue(2);
    Play(isComplete);
    EXPECT_TRUE(View<AirplanePartsInfoView>("View/PartsInfo1").BuyBtn().IsInteractable());
}

TEST_F(EconomyTest, DamagedPartsAreCopiedAsideAndAQuestForAnOwnedPartBlocksNothing) {
    const std::string damaged = Json(std::string(R"({"PartNumList":[2,"x",77,2,0]})")).Dump();
    // Of the list, "x" is no number, 77 no known part and the second 2 a repeat, which leaves 2
    // and 0. The quest is for part 2, which is owned already.
    Start("set user_parts_quest_num 2\nset user_parts_inventory " + damaged);
    EXPECT_EQ(Parts().PartsInventory()->PartNumList, (std::vector{2, 0}));
    Play(fmt::format("expect pref {} == {}", StoredText::CopyKey(UserKeys::kPartsInventory), damaged));
    Play(R"(expect text View/PartsInfo1>Text/Cost == "Start quest")");
}

TEST_F(EconomyTest, APurchaseThatABrokenTemplateEndsHalfWayLeavesTheSaveAsItWas) {
    Start("set user_jewel 100\nset user_gold 5");
    Play(R"(tap View/Bottom>Button/Menu
            wait 1.3
            tap View/ExpandMenu>Button/Shop
            wait 0.5
            tap View/Shop>@ShopElement#0>Button/Get
            wait 0.6)");
    // The battle goes on meanwhile, and pays for its kills.
    const Json before = Json::Array{Get("pref user_jewel"), Get("pref user_gold")};
    // The price is paid, and the goods would follow.
    UserData::OnUsedUserData().Connect(*this, [](CostType, int) { Instantiate(Json::Parse(R"({"Odd": {}})")); });
    // Paying calls the handler above, which fails on the unknown component Odd, so the price is
    // gone from the running game and the goods have not come.
    EXPECT_THAT(ErrorOf("tap View/CommonSelect>Button/Yes"), testing::HasSubstr("Odd"));
    EXPECT_LT(UserData::IntData().GetValue(UserKeys::kJewel), 100) << "the price was not paid";

    // The running game holds the paid price, so the save is judged after a new launch.
    Close();
    Launch();
    EXPECT_EQ(Json(Json::Array{Get("pref user_jewel"), Get("pref user_gold")}), before);
}

TEST_F(EconomyTest, TheFingerLeadsToTheResearchRowAndToTheFirstPartsQuest) {
    Start();
    auto expectFingerOver = [this](const std::string& screen, const std::string& view, const std::string& path) {
        const Node& finger = View<DefaultUiView>(screen).GetImage("Image/Finger")->Node();
        const Node& button = View<DefaultUiView>(view).GetButton(path)->Node();
        EXPECT_TRUE(finger.IsActiveInHierarchy()) << path;
        EXPECT_NEAR(finger.Position().x, button.Position().x, 1.0f) << path;
        EXPECT_NEAR(finger.Position().y, button.Position().y + 100.0f, 50.0f) << path;
    };
    // The row is named before the screen is opened. Row 2 is the health row, and closing and
    // opening again ends the hint.
    View<ResearchView>("View/Research").HighlightResearch(QuestType::kResearchHealth);
    Play("tap View/Top>Button/Research\nwait 0.1");
    const auto rows = View<ResearchView>("View/Research").Node().FindAllInChildren<UpgradeElement>();
    const Node& finger = View<ResearchView>("View/Research").GetImage("Image/Finger")->Node();
    EXPECT_TRUE(finger.IsActiveInHierarchy());
    EXPECT_NEAR(finger.Position().y, rows.at(2)->BtnRect().Position().y + 100.0f, 50.0f);
    Play("tap View/Research>Button/Close\ntap View/Top>Button/Research\nwait 0.1");
    EXPECT_FALSE(finger.IsActive());
    Play("tap View/Research>Button/Close");

    const std::string parts = "View/AirplaneParts";
    // The finger stays on the parts screen for the three steps, Next, the part and Upgrade,
    // although the last button belongs to another view.
    Parts().Highlight();
    Parts().Node().SetActive(true);
    expectFingerOver(parts, parts, "Button/Next");
    Play("tap View/AirplaneParts>Button/Next");
    expectFingerOver(parts, parts, "Button/Parts0");
    Play("tap View/AirplaneParts>Button/Parts0");
    expectFingerOver(parts, "View/PartsInfo0", "Button/Upgrade");
    Play("tap View/PartsInfo0>Button/Upgrade\nexpect visible View/AirplaneParts>Image/Finger == false");
}

TEST_F(EconomyTest, ASupplyDrawNeverRepeatsAKindAndEndsWhenTheKindsRunOut) {
    Start();
    const auto table =
        GameDataManager::GetInstance()->GetTable("SupplyShipRewardData.json", &SupplyShipRewardData::index);
    std::set<RewardType> allKinds;
    float total = 0.0f;
    for (const auto& [index, row] : table) {
        allKinds.insert(row.rewardType);
        total += static_cast<float>(row.chance);
    }
    // 20 draws are asked for, and the draw has to stop by itself once each kind has come up.
    const std::vector<int> drawn = View<SupplyShipView>("View/SupplyShip").RandomReward(20, total);
    std::set<RewardType> kinds;
    for (int index : drawn) EXPECT_TRUE(kinds.insert(table.At(index).rewardType).second);
    EXPECT_EQ(kinds, allKinds);
}

TEST_F(EconomyTest, ASupplyBoxWithoutADrawIsHiddenAndGrantsNothing) {
    Start();
    // The table is replaced by one row worth 7 before the new view is made and set up.
    GameDataManager::GetInstance()->SetData(
        "SupplyShipRewardData.json", R"({"Array": [{"index": 0, "rewardType": 1, "rewardValue": 7, "chance": 1}]})");
    Node& canvas = Scene::Find<GameViewBase>()->Node();
    SupplyShipView& supply = *Template::Find("supply/SupplyShipView").Instantiate<SupplyShipView>(&canvas);
    supply.Init();
    supply.SetData({}, {}, {});
    // Each box gets a leftover reward of 1000, so one that is not drawn but still pays would show
    // in the jewels.
    for (const auto& box : supply.Node().FindAllInChildren<RewardBox>()) box->SetReward({RewardType::Cash, 0, 1000});

    supply.PrepareReward({RewardType::Cash, 0, 100});
    // The first opening hands out the prepared 100. The second draws the table's single row, and
    // 100 + 7 = 107.
    for (int jewels : {100, 107}) {
        supply.Node().SetActive(true);
        Play("wait 0.1\nexpect count View/SupplyShip>@RewardBox == 1\ntap View/SupplyShip>Button/Close");
        EXPECT_EQ(Stored(UserKeys::kJewel), jewels);
    }
}

}  // namespace
