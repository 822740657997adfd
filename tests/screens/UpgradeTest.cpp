/*
 * Checks the upgrade panel and the upgrade row: the texts they show, when a tap takes the price,
 * and when the row's badge is lit. A test sets the balance, level and cost, taps the button, and
 * compares the noted signal with the gold that is left. The panel and the row differ at the top
 * level, where the panel answers with a message and the row stays silent.
 */
#include "WidgetTest.h"
#include "screens/upgrade/ImageUpgradeView.h"
#include "screens/upgrade/UpgradeElement.h"
#include "screens/widgets/ColorData.h"

namespace {

using engine::Button;
using Upgrade = WidgetTest;

TEST_F(Upgrade, APanelShowsTheNextValueUntilTheTopLevel) {
    auto& panel = MakeReady<ImageUpgradeView>("widgets/DetailPanel");
    auto textsAt = [&](int level) {
        panel.SetLevel(level, 5);
        panel.SetUpgradeText(0, AbilityType::Hp, 10.0f, 2.5f, true);
        panel.SetCostText(CostType::Cash, 1200);
        return std::vector{Shown("Text/AbilityPrev0"), Shown("Text/AbilityNext0"), Shown("Text/AbilityMax0"),
                           Shown("Text/Upgrade")};
    };
    // The value is 10 plus 2.5 per level: level 4 gives 20 and level 5 gives 22.5. At the top
    // level only the maximum is filled in, and "MAX" replaces the price although a cost was set.
    EXPECT_THAT(textsAt(4), testing::ElementsAre(" +20%", " +22.5%", "", Text(800) + "\n<sprite=1>X1200"));
    EXPECT_THAT(textsAt(5), testing::ElementsAre("", "", " +22.5%", "MAX"));
}

TEST_F(Upgrade, APanelOnlyTakesThePriceOfAnUpgradeThatHappens) {
    auto& panel = MakeReady<ImageUpgradeView>("widgets/DetailPanel");
    Note(panel.OnClickUpgradeBtn, "upgraded");
    Note(panel.OnShowCommonView, "message");
    // The fields read as the case does, what is set before what is heard.
    struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding)
        int level, gold;
        bool isInteractable;
        std::string heard;
        int goldLeft;
    };
    // The price is 100. One gold short is refused, the exact amount is enough and leaves 0, the
    // top level answers with another message, and a disabled button does nothing. Gold changes
    // only where "upgraded" is heard.
    const Case cases[] = {{0, 99, true, "message0", 99},
                          {0, 100, true, "upgraded", 0},
                          {5, 500, true, "message7", 500},
                          {0, 500, false, "", 500}};
    for (const Case& each : cases) {
        SetGold(each.gold);
        panel.SetLevel(each.level, 5);
        panel.SetCostText(CostType::Gold, 100);
        panel.InteractableAllBtn(each.isInteractable);
        Tap(At<Button>("Button/Upgrade"));
        EXPECT_EQ(TakeHeard(), each.heard);
        EXPECT_EQ(Gold(), each.goldLeft);
    }
}

TEST_F(Upgrade, ARowFollowsTheBalanceAndPays) {
    auto& row = MakeReady<UpgradeElement>("widgets/UpgradeElement");
    Note(row.OnSuccessUpgrade, "upgraded");
    Note(row.OnFailedUpgrade, "message");
    // The badge may be hidden at this point, so the search has to include inactive nodes.
    auto& badge = row.Node().FindInChildren<AlarmIcon>(engine::Search::All)->Node();
    auto& face = *row.BtnRect().Get<engine::Image>();

    SetGold(99);
    row.SetCost(CostType::Gold, 100, 0, 3, "", TextManager::kUpgradeCost);
    Tap(face);
    EXPECT_EQ(TakeHeard(), "message0");
    EXPECT_FALSE(badge.IsActive());

    // The balance alone changes here, without a new SetCost: the row listens to it and lights the
    // badge at exactly the price.
    SetGold(100);
    EXPECT_TRUE(badge.IsActive());
    EXPECT_EQ(face.GetColor(), ColorData::ButtonColor(ColorData::ButtonColorType::Mint));
    Tap(face);
    EXPECT_EQ(TakeHeard(), "upgraded");
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(Upgrade, ARowAtItsTopLevelTakesNothing) {
    auto& row = MakeReady<UpgradeElement>("widgets/UpgradeElement");
    Note(row.OnSuccessUpgrade, "upgraded");
    Note(row.OnFailedUpgrade, "message");
    // Level 3 of 3 is the top. Even with 500 gold, well above the price, the tap must take nothing
    // and the badge must stay dark.
    row.SetCost(CostType::Gold, 100, 3, 3, "", TextManager::kUpgradeCost);
    for (int gold : {0, 500}) {
        SetGold(gold);
        Tap(At<Button>("Button/Upgrade"));
        EXPECT_EQ(TakeHeard(), "");
        EXPECT_EQ(Gold(), gold);
        EXPECT_FALSE(row.Node().FindInChildren<AlarmIcon>());
    }
    EXPECT_EQ(Shown("Text/Upgrade"), "");
    EXPECT_TRUE(At<engine::Image>("Image/MaxIcon").IsLive());
}

TEST_F(Upgrade, ADisabledBadgeStopsFollowingTheBalance) {
    // A bare row with nothing but a badge below it, which shows that the base class handles the
    // badge by itself.
    auto& row =
        *Build(R"({"UpgradeElementBase": {}, "children": [{"template": "widgets/Badge"}]})").Get<UpgradeElementBase>();
    row.Init();
    row.SetCost(CostType::Gold, 100);
    SetGold(100);
    EXPECT_TRUE(row.Node().FindInChildren<AlarmIcon>());
    // 200 gold would still cover the price, so the badge stays dark only because the row no longer
    // follows the balance.
    row.DisableAlarm();
    SetGold(200);
    EXPECT_FALSE(row.Node().FindInChildren<AlarmIcon>());
}

}  // namespace
