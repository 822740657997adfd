/*
 * Tests a fighter's own behaviour and the storing of the board. The first half follows firing,
 * research levels, pair search and the black hole, by counting signals and stepping time. The
 * second half feeds layout texts to LoadMergeAirplane and then calls
 * CreateMergeAirplaneToUserData, which places what was read. Damaged or oversized text is expected
 * to yield the usable fighters, a logged error and a copy of the original.
 */
#include "battle/bullets/BulletHandler.h"
#include "foundation/player/StoredText.h"
#include "garage/board/BoardTest.h"
#include "platform/Preferences.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using FighterTest = BoardTest;

TEST_F(FighterTest, AVolleyLeavesItsMuzzlesTogetherOrInTurnAndEndsWithTheFighter) {
    Player& fighter = Place(6, kLeft);
    // The fighter's own firing is switched off, so the shots counted come from the calls to Attack
    // below.
    fighter.SetUpdateAttack(false);
    std::vector<int> frames;
    int flashes = 0;
    std::uint64_t start = 0;
    fighter.OnBulletFire.Connect(*this, [&] { frames.push_back(static_cast<int>(Time::Frame() - start)); });
    fighter.OnPlayFireParticle.Connect(*this, [&] { ++flashes; });
    // Shots are recorded as frames since the call to Attack, and the half-second wait outlasts the
    // longest volley here. Exchanging the list empties it for the next volley.
    auto volley = [&](float interval, const std::function<void()>& meanwhile) {
        start = Time::Frame();
        fighter.AttackInterval = interval;
        fighter.Attack();
        meanwhile();
        Wait(0.5f);
        return std::exchange(frames, {});
    };

    EXPECT_THAT(volley(0.0f, [] {}), ElementsAre(0, 0, 0));
    // Three muzzles at 0.1 seconds apart fire on frames 0, 6 and 12, at 60 frames a second.
    EXPECT_THAT(volley(0.1f, [] {}), ElementsAre(0, 6, 12));
    // The muzzle flash is signalled once per volley, not once per shot.
    EXPECT_EQ(flashes, 2);
    // Death after the first shot cancels the other two, and a dead fighter fires nothing when
    // asked again. Health must be reset before the merge case can fire.
    EXPECT_THAT(volley(0.1f, [&] { Kill(fighter); }), ElementsAre(0));
    EXPECT_THAT(volley(0.0f, [] {}), ElementsAre());
    fighter.Health->ResetHp();
    EXPECT_THAT(volley(0.1f, [&] { fighter.Merge().OnMerge.Raise(); }), ElementsAre(0));
}

TEST_F(FighterTest, EveryGradeFiresAndTheTopOneWaitsForItsBeam) {
    auto bullets = Template::Find("battle/BulletManager").Instantiate<BulletManager>();
    Await(bullets->LoadBulletAsset());
    BulletHandler handler(*bullets);
    handler.InitEvent();
    std::map<int, int> volleys;
    // Connected before the first Place, so that the fighters created below get their bullets and
    // are counted.
    manager->OnCreateMergeAirplaneInstance.Connect(*this, [&](Player& fighter) {
        handler.AddPlayerEvent(fighter.OnBulletFire);
        fighter.OnPlayFireParticle.Connect(*this, [&volleys, &fighter] { ++volleys[fighter.MergeIndex]; });
    });

    Player& top = Place(9, kLeft);
    top.SetAttackSpeed(0.5f);
    Wait(2.4f);
    // Attack speed is a time in seconds between volleys. At 0.5 alone about four would fit into
    // 2.4 seconds, but the second has to wait until the beam of the first is over.
    EXPECT_EQ(volleys[9], 1);
    Wait(0.3f);
    EXPECT_EQ(volleys[9], 2);
    ASSERT_EQ(bullets->Bullets.size(), 1u);
    // A merge must take the fighter's beam with it, leaving no bullet behind.
    top.Merge().OnMerge.Raise();
    EXPECT_TRUE(bullets->Bullets.empty());

    for (int grade = 0; grade < 9; ++grade) Place(grade, kLeft);
    Wait(10.1f);
    for (int grade = 0; grade < 9; ++grade)
        EXPECT_NEAR(volleys[grade], 10.0f / manager->MergeUpgradeData().At(grade).At(0).attackSpeed, 1.0f) << grade;
}

TEST_F(FighterTest, ResearchKeepsTheShareOfHealthAndALevelBeyondTheTableIsItsLast) {
    const PlayerManager::LevelTable& rows = manager->MergeUpgradeData().At(2);
    Player& hurt = Place(2, kLeft);
    Player& dead = Place(2, kRight);
    hurt.TakeDamage(hurt.Health->MaxHp() / 2.0f);
    Kill(dead);

    // Setting the stored level reaches fighters already on the board. Half of the old maximum
    // becomes half of the new one, while a dead fighter stays at zero and is not revived.
    Level(2).Set(5);
    EXPECT_EQ(hurt.Health->MaxHp(), rows.At(5).hp);
    EXPECT_EQ(hurt.Health->Hp(), rows.At(5).hp / 2.0f);
    EXPECT_EQ(hurt.Damage, rows.At(5).damage);
    EXPECT_EQ(dead.Health->Hp(), 0.0f);
    EXPECT_FALSE(dead.Life->IsLife());

    Level(2).Set(999);
    // The rows are ordered by level, so the one before end() is the highest, and it serves any
    // level above it.
    EXPECT_EQ(Place(2, kLeft).Damage, std::prev(rows.end())->second.damage);
}

TEST_F(FighterTest, ThePairSearchTakesTheLowestGradeAndNeverTheTop) {
    for (int grade : {9, 5, 2, 9, 5, 2, 0}) Place(grade, kLeft);
    // The pair of 2s goes first and becomes a 3, then the 5s become a 6. The third search leaves
    // the board as it is, because the two 9s are not taken as a pair.
    for (const Grades& after : {Grades{9, 5, 9, 5, 0, 3}, Grades{9, 9, 0, 3, 6}, Grades{9, 9, 0, 3, 6}}) {
        manager->FindSameIndexObject();
        Wait(0.35f);
        EXPECT_EQ(Board(), after);
    }
}

TEST_F(FighterTest, TheBlackHoleGivesEveryFighterBackAliveAndInItsPlace) {
    Player& fighter = Place(1, kLeft);
    int announced = 0;
    manager->OnAddPriority.Connect(*this, [&] { ++announced; });

    // The second stage is lost while the fighter is still on its way back from the first.
    for (float flight : {1.0f, 2.1f}) {
        Kill(fighter);
        manager->BlackholeAnimation();
        Wait(4.0f);
        EXPECT_EQ(fighter.Node().Position(), Vec2(0.0f));
        EXPECT_EQ(fighter.Node().LocalScale(), Vec2(0.0f));
        manager->BatchAnimation();
        // The return starts 1920 units below the fighter's own place.
        EXPECT_EQ(fighter.Node().Position(), kLeft - Vec2(0.0f, 1920.0f));
        Wait(flight);
        manager->CreateSupplyShip(kRight);
        // The layout holds the fighter's place on the board, not its momentary position, so a save
        // during the flight still records kLeft.
        EXPECT_THAT(Saved().MergePositions, ElementsAre(kLeft));
    }

    EXPECT_EQ(fighter.Node().Position(), kLeft);
    EXPECT_EQ(fighter.Node().LocalScale(), Vec2(1.0f));
    EXPECT_EQ(fighter.Node().Angle(), 0.0f);
    EXPECT_FALSE(fighter.IsDead());
    // One announcement per return, including the one that the second black hole interrupted.
    EXPECT_EQ(announced, 2);
}

TEST_F(FighterTest, TheLayoutIsSavedInWholeNumbersAndLoadedWithoutSaving) {
    Place(0, {-350.6f, 120.2f});
    manager->CreateMergeFighter(3, {-0.7f, -480.9f}, true);
    // Fractions are cut towards zero: -350.6 becomes -350 and -0.7 becomes 0.0, without a minus
    // sign. Only the creation that passes true saves, hence a single text.
    const std::string text = R"({"MergePositions":[{"x":-350.0,"y":120.0},{"x":0.0,"y":-480.0}],"MergeIndex":[0,3]})";
    EXPECT_THAT(saves, ElementsAre(text));

    for (const std::string& stored : {std::string(), text}) {
        manager->LoadMergeAirplane(stored);
        manager->CreateMergeAirplaneToUserData();
    }
    // Loading adds to the board instead of replacing it, so the two stored fighters follow the two
    // already there.
    EXPECT_EQ(Board(), (Grades{0, 3, 0, 3}));
    // With two arguments GetPlayer takes a grade and a count from zero among fighters of that
    // grade. With one it takes a position in the whole list.
    EXPECT_EQ(manager->GetPlayer(3, 1)->Node().Position(), Vec2(0.0f, -480.0f));
    EXPECT_FALSE(manager->GetPlayer(3, 2));
    EXPECT_FALSE(manager->GetPlayer(4));
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(FighterTest, ADamagedLayoutIsCopiedAsideAndItsGoodFightersArePlaced) {
    const std::string text = R"({"MergePositions":[{"x":1,"y":2},{"x":3,"y":4},{"x":5,"y":6},{"x":9e9,"y":8}],)"
                             R"("MergeIndex":[2,10,-1,7,4]})";
    manager->LoadMergeAirplane(text);
    manager->CreateMergeAirplaneToUserData();

    // Grades 10 and -1 are out of range and the last grade has no position, so entries one and
    // four remain. The latter's huge x is brought back to 670.
    EXPECT_EQ(Board(), (Grades{2, 7}));
    EXPECT_EQ(manager->GetPlayer(1)->Node().Position(), Vec2(670.0f, 8.0f));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(UserKeys::kMergePosition)));
    EXPECT_EQ(platform::Preferences::GetString(StoredText::CopyKey(UserKeys::kMergePosition)), text);
}

TEST_F(FighterTest, AStoredBoardKeepsAsManyFightersAsPlayGathersAndTellsOfTheRest) {
    std::vector<std::string> told;
    StoredText::SetNotice([&](const std::string& copyKey) { told.push_back(copyKey); });
    for (int count : {100, 5000}) {
        MergePositionData layout;
        // Positions are spread in rows of 600, so no two fighters share a point.
        for (int i = 0; i < count; ++i) layout.AddMerge({i % 600, i / 600}, i % 3);
        const std::size_t before = manager->Players().size();
        manager->LoadMergeAirplane(ToJson(layout).Dump());
        manager->CreateMergeAirplaneToUserData();
        EXPECT_EQ(manager->Players().size() - before, 100u) << count;
    }
    // Exactly 100 fighters load without complaint. The single error and the single notice come
    // from the layout of 5000, of which 100 are kept.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than 100 fighters")));
    EXPECT_THAT(told, ElementsAre(StoredText::CopyKey(UserKeys::kMergePosition)));
}

TEST_F(FighterTest, ATableWithAGapFailsTheStartByName) {
    for (auto [file, rows] : {std::pair{"MergeData.json", R"([{"index": 0, "type": 0, "hp": 5}])"},
                              {"MergeTypeData.json", R"([{"Index": 1}])"}}) {
        ReplaceTable(file, rows);
        // A second manager is needed, because the fixture's own has already loaded the intact
        // tables.
        auto another = Template::Find("garage/PlayerManager").Instantiate<PlayerManager>();
        EXPECT_THAT([&] { Await(another->InitPlayerManager()); }, testing::ThrowsMessage<Error>(HasSubstr(file)));
        TakeErrors();
    }
}

}  // namespace
