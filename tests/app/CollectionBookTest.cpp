/*
 * Checks the collection book against its saved record: that foes are recorded once, that a damaged
 * record is repaired with its old text kept, and that the furniture page returns as it was left.
 * The tests store a record before the game starts, work on the book's pages or tap through the
 * menus, and compare the saved text, the icons or the tabs.
 */
#include "battle/bosses/Boss.h"
#include "battle/bosses/BossManager.h"
#include "battle/damage/HealthComponent.h"
#include "progression/book/IllustrationView.h"
#include "screens/widgets/ColorData.h"
#include "support/GameTest.h"

namespace {

class CollectionBook : public GameTest {
protected:
    void StartWith(const std::string& record) {
        // The record is JSON text itself, so it is dumped once more as a JSON string, which
        // escapes its quotes for the command.
        Play("set user_enemy_illust " + engine::Json(record).Dump());
        Play("set user_read_prolog 1\nset user_show_tutorial 1\nset user_stage_type 0\nstart\nready");
    }

    static IllustrationBossElement& Page() {
        return engine::Scene::Root().FindInChildren<IllustrationView>(engine::Search::All)->BossView();
    }

    // An icon counts as coloured when its image has the normal material.
    static int ColouredIcons() {
        const auto icons = Page().Node().FindAllInChildren<FixedSizeImage>(engine::Search::All);
        return static_cast<int>(std::ranges::count(icons, engine::Material::Normal,
                                                   [](const auto& icon) { return icon->FixedImg().GetMaterial(); }));
    }
};

TEST_F(CollectionBook, RecordsEachFoeOnceWhetherOrNotItHasAnIcon) {
    StartWith(R"({"EnemyIndexs":[900,2,900],"BossIndexs":[901]})");
    // Of foes 900 and 2 and boss 901, one has an icon to colour. The repeated 900 adds nothing.
    EXPECT_EQ(ColouredIcons(), 1);
    // Only 5 is new here, and its second call must not add it again.
    for (int enemy : {900, 2, 5, 5}) Page().AddEnemyIllustIndex(enemy);
    Page().AddBossIllustIndex(901);

    // Boss 1 is not added by hand: its death in battle has to reach the book.
    engine::Scene::Find<BossManager>()->CreateBoss(1);
    engine::Scene::Find<Boss>()->Health->Die();

    // The order of first entry is kept and the repeats are gone. Foe 5 and boss 1 bring the
    // coloured icons from one to three.
    EXPECT_EQ(Get("pref user_enemy_illust"), R"({"EnemyIndexs":[900,2,5],"BossIndexs":[901,1]})");
    EXPECT_EQ(ColouredIcons(), 3);
    Play("expect errors == []");
}

TEST_F(CollectionBook, ADamagedRecordIsKeptAndItsGoodEntriesAreUsed) {
    // One entry is not a number, and the boss list is not an array. The good entries 1 and 3 must
    // survive, and the boss list must start again from empty.
    const std::string damaged = R"({"EnemyIndexs":[1,"x",3],"BossIndexs":7})";
    StartWith(damaged);
    Page().AddBossIllustIndex(0);

    EXPECT_EQ(Get("pref user_enemy_illust"), R"({"EnemyIndexs":[1,3],"BossIndexs":[0]})");
    // The damaged text is kept unchanged under a key of its own, and the damage is reported as
    // exactly one error.
    EXPECT_EQ(Get("pref user_enemy_illust_damaged0"), damaged);
    EXPECT_EQ(Get("errors").AsArray().size(), 1u);
}

TEST_F(CollectionBook, TheFurniturePageComesBackWithTheFirstThemesTabLitOverTheListLastChosen) {
    StartWith(R"({"EnemyIndexs":[],"BossIndexs":[]})");
    // The menu stays open behind the book.
    const std::string open = "tap View/ExpandMenu>Button/Illust\nwait 0.5\ntap Button/Illust1\n";
    Play("tap View/Bottom>Button/Menu\nwait 1.3\n" + open + "tap Object/IllustPanel1>@IllustBtn#1");
    // The name is read before the book is closed, to be compared with the one on show after it
    // opens again.
    const engine::Json chosen = Get("text Object/IllustPanel1>Text/Name");
    Play("tap View/Illustration>Button/Close\nwait 1\n" + open);
    // The second theme's six pieces, and the one that was on show.
    Play("expect count Object/IllustPanel1>@IllustSmallBtn == 6");
    EXPECT_EQ(Get("text Object/IllustPanel1>Text/Name"), chosen);
    const auto tabs = engine::Scene::Root()
                          .FindInChildren<IllustrationView>(engine::Search::All)
                          ->FurnitureView()
                          .Node()
                          .FindAllInChildren<IllustBtn>();
    // Stops the test when there are too few tabs, as the loop below would then pass while checking
    // little or nothing.
    ASSERT_GT(tabs.size(), 2u);
    for (std::size_t theme = 0; theme < tabs.size(); ++theme)
        EXPECT_EQ(tabs[theme]->Node().Get<engine::Image>()->GetColor(),
                  theme == 0 ? engine::Color::White() : ColorData::CommonDisableButtonColor)
            << "theme " << theme;
}

}  // namespace
