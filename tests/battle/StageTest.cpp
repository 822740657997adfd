/*
 * Runs stages from the first spawn to the reward, with bosses, failures and returns, on tiny
 * tables, and then the opening stages of each chapter on the game's own. The tables must be in
 * place before Start, so the StageTest constructor replaces them and a test calls UseWaves first
 * if it needs other waves. OpenFire sets a gun going, WaitUntil runs time until a condition holds,
 * and the tests then compare what the signals have gathered. A defeat is FailStage followed, at
 * once or later, by Retreat.
 */
#include "BattlefieldTest.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

namespace {

constexpr float kDeadly = 1e5f;

/// Three stages, the last with boss 0, that are each one row: by default three of enemy 0 in a column.
class StageTest : public BattlefieldTest {
protected:
    StageTest() {
        ReplaceTable("StageData0.json", R"({"StageEnemyPattern": [0, 0, 0], "StageBoss": [-1, -1, 0],
            "StageFactor": [150, 120, 100], "StageExp": [25, 50, 40]})");
        ReplaceTable("EnemyData.json", R"([{"Index": 0, "Name": "jelly", "Hp": 10, "Damage": 1, "AttackSpeed": 1}])");
        ReplaceTable("EnemyGroup.json", R"([{"GroupCode": 0, "Enemy0": 0, "Enemy2": 0, "Enemy8": 0}])");
        // Attack 1 is a fan of three shots, at 150, 180 and 210 degrees.
        ReplaceTable("AttackPattern.json", R"([{"attackCode": 0, "amount": 1, "missileCode": 20000},
            {"attackCode": 1, "amount": 3, "startAngle": 150, "angleRate": 30, "missileCode": 20001}])");
        ReplaceTable("BossData.json", R"([{"Index": 0, "BossHp": 1000, "BossDamage": 1}])");
        ReplaceTable("BossPattern.json", R"([{"BossNormalState": 0, "BossStateChange0": 50, "BossState0": 1}])");
        ReplaceTable("BossStateData.json", R"([
            {"BossName": "king", "BossAttackSpeed": 3, "BossAttackType1": 1, "BossMovementPattern": 100},
            {"BossStateCode": 1, "BossAttackSpeed": 1, "BossMovementPattern": 110}])");
        UseWaves({{0, 1.0f}});
    }

    /// Each is a group code and its spawn time.
    static void UseWaves(const std::vector<std::pair<int, float>>& waves, float interval = 0.1f) {
        engine::Json table;
        // Column names end in the slot's number and each column holds an array of one value, so
        // all the slots together make a single row.
        for (std::size_t slot = 0; slot < waves.size(); ++slot) {
            auto set = [&](const char* column, const engine::Json& value) {
                table[fmt::format("{}{}", column, slot)] = engine::Json::Array{value};
            };
            set("EnemyGroup", waves[slot].first);
            set("SpawnTime", waves[slot].second);
            set("IntervalTime", interval);
            set("MovePattern", 3);
            set("LocationPattern", 5);
        }
        ReplaceTable("EnemyPatternGroup.json", table.Dump());
    }

    /// The seconds from now at which a signal is raised.
    template <class... Args>
    std::vector<float>& Times(const engine::Signal<Args...>& signal) {
        std::vector<float>& times = _times.emplace_back();
        signal.Connect(*this, [&times, start = engine::Time::Now()] {
            times.push_back(static_cast<float>(engine::Time::Now() - start));
        });
        return times;
    }

    void FailStage() {
        stages.ResetStage(true, {});
        enemies.ResetEnemy();
    }

    // The field is emptied before PrevStage, so that the earlier stage begins without leftovers.
    // What is removed here must earn no reward.
    void Retreat() {
        enemies.RemoveAllEnemy();
        bosses.ClearBoss();
        enemies.SetCheckEnemyCount(true);
        stages.PrevStage();
    }

private:
    // A deque, because Times hands out references to its elements and its listeners keep them:
    // adding another at the end leaves those valid, which a vector would not.
    std::deque<std::vector<float>> _times;
};

auto About(float seconds) {
    return FloatNear(seconds, 0.06f);
}

TEST_F(StageTest, AnEmptySlotGivesItsTimeToTheNextGroup) {
    UseWaves({{0, 1.0f}, {-1, 10.0f}, {0, 20.0f}, {0, 25.0f}}, 2.0f);
    Start(0);
    auto& groups = Times(stages.OnCreateEnemyGroup);
    auto& spawned = Times(stages.OnCompleteSpawnEnemy);
    // The group fills places 0, 2 and 8, so its second enemy comes two intervals after the first,
    // at 1 + 2 x 2 = 5 s.
    EXPECT_THAT(WaitUntil([this] { return enemies.Enemies().size() == 2; }), About(5.0f));
    Wait(45.0f);
    // The empty slot's 10 s replace the 20 s of the group after it, while the last group keeps its
    // own 25 s.
    EXPECT_THAT(groups, ElementsAre(About(1.0f), About(10.0f), About(25.0f)));
    // Each of a group's nine places takes its 2 s, even an empty one: the last group starts at 25
    // s and is done at 25 + 9 x 2 = 43 s.
    EXPECT_THAT(spawned, ElementsAre(About(43.03f)));
    EXPECT_EQ(enemies.Enemies().size(), 9u);
}

TEST_F(StageTest, AnUnknownGroupCountsAsFinished) {
    UseWaves({{77, 1.0f}});
    Start(0);
    // Long enough for the group due at 1 s, but too short for the next stage to look for it again,
    // so one error is logged.
    Wait(1.5f);
    EXPECT_EQ(stages.CurrentStage.Value(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not found group code : 77"));
}

TEST_F(StageTest, ShotsClearTheChapterAndItsLastStageRepeats) {
    Start(0);
    OpenFire(kDeadly);
    WaitUntil([this] { return experience.size() == 4; });

    // The reward is StageExp times StageFactor in percent, cut to a whole number: 25 x 1.5 = 37.5
    // gives 37. For 50 x 1.2 the float product falls just short of 60, which leaves 59.
    EXPECT_THAT(experience, ElementsAre(37, 59, 40, 40));
    EXPECT_EQ(stages.CurrentStage.Value(), 2);
    EXPECT_EQ(stages.RebirthPoint.Value(), 3 + 5);
    EXPECT_EQ(enemiesDestroyed, 12);
    EXPECT_EQ(enemyHits, 12) << "a reused enemy has one listener";
    EXPECT_EQ(movement.Count(), 0);
    EXPECT_FALSE(bulletHandler.Priority.GetObject(Side::Enemy));
}

TEST_F(StageTest, ASaveBeyondTheChapterStartsAtItsLastStage) {
    Start(99);
    EXPECT_EQ(stages.CurrentStage.Value(), 2);
    EXPECT_EQ(stages.RebirthPoint.Value(), 3 + 5);
}

TEST_F(StageTest, AReusedEnemyHasOnlyItsNewPattern) {
    UseWaves({{0, 1000.0f}});
    Start(0);
    std::vector<int> shots;
    enemies.OnAttackEnemy.Connect(*this, [&](Enemy&, float, int bullet) { shots.push_back(bullet); });
    Enemy& enemy = *enemies.CreateEnemy(0);
    enemy.AddAttackPattern(attacks.GetPattern(1));
    WaitUntil([&] { return !shots.empty(); });
    enemy.TakeDamage(kDeadly);
    // Gives the dead enemy time to return to its pool, so that the next CreateEnemy hands out the
    // same object.
    Wait(1.0f);

    ASSERT_EQ(enemies.CreateEnemy(0).Get(), &enemy);
    enemy.AddAttackPattern(attacks.GetPattern(0));
    Wait(2.5f);
    EXPECT_THAT(shots, ElementsAre(20001, 20000, 20000));
}

TEST_F(StageTest, ABossChangesStateOnceAndKeepsItsFans) {
    Start(2);
    OpenFire(kDeadly);
    Boss& boss = WaitForBoss();
    gun.End();
    // Shots still in flight would take hit points too, and the damage below has to be exact.
    bullets.ClearBullet();
    auto& changes = Times(boss.OnChangeState);
    std::vector<std::pair<float, int>> shots;
    boss.OnBulletFire.Connect(*this, [&](Boss&, float angle, int bullet) { shots.emplace_back(angle, bullet); });

    boss.TakeDamage(499.0f);
    Wait(2.5f);
    // The first hit left 501 of 1000; this one reaches the 50 percent of BossStateChange0 and
    // sends the boss on its way. The hits after it must not start a second change.
    boss.TakeDamage(1.0f);
    Wait(0.5f);
    boss.TakeDamage(1.0f);
    Wait(0.5f);
    EXPECT_THAT(shots, testing::IsEmpty()) << "it holds its fire on the way";
    EXPECT_EQ(boss.Node().Position(), Boss::kStateChangePosition);
    EXPECT_EQ(boss.MovementGroup()->GroupData().Index, 110);

    boss.TakeDamage(1.0f);
    Wait(1.5f);
    EXPECT_THAT(changes, ElementsAre(About(3.5f)));
    EXPECT_THAT(shots, ElementsAre(Pair(0, 20000), Pair(150, 20001), Pair(180, 20001), Pair(210, 20001)));

    OpenFire(50.0f);
    WaitUntil([this] { return !experience.empty(); });
    EXPECT_EQ(movement.Count(), 0);
}

TEST_F(StageTest, ABossIgnoresItsHitPointsUntilItHasAPatternAndAState) {
    Boss& boss = Make<Boss>("bosses/king");
    boss.Init();
    auto& changes = Times(boss.OnChangeState);
    auto hitAndWait = [&] {
        boss.TakeDamage(300.0f);
        Wait(2.0f);
    };
    boss.SetData({.BossHp = 1000.0f});
    // Any hit reaches a change set at 100 percent, so only a missing state or pattern holds it
    // back. The hits come at 0, 2 and 4 s; the third finds both, and the change is done 1 s later,
    // at 5 s. Together they take 900 of the 1000 hit points, so the boss lives.
    boss.Pattern = BossPattern{.BossStateChange0 = 100, .BossState0 = 1};
    hitAndWait();
    const auto pattern = std::exchange(boss.Pattern, std::nullopt);
    boss.SetStateData({});
    hitAndWait();
    boss.Pattern = pattern;
    hitAndWait();
    EXPECT_THAT(changes, ElementsAre(About(5.0f)));
}

TEST_F(StageTest, AFailureGoesBackOneStageWithoutReward) {
    Start(1);
    WaitUntil([this] { return ship.Health->Hp() < kShipHp; });
    // One hit: a damage of 1 times the stage's factor of 120 percent. A second hit would fall
    // outside the tolerance.
    EXPECT_NEAR(ship.Health->Hp(), kShipHp - 1.2f, 0.1f);

    FailStage();
    auto& shots = Times(enemies.OnAttackEnemy);
    engine::Node& blackHole = *stages.Node().FindChild("BlackHole");
    Wait(2.5f);
    EXPECT_TRUE(blackHole.IsActive());
    EXPECT_THAT(shots, testing::Each(testing::Lt(0.05f)));
    Retreat();

    EXPECT_THAT(enemies.Enemies(), testing::IsEmpty());
    EXPECT_EQ(enemiesDestroyed, 0);
    EXPECT_EQ(stages.CurrentStage.Value(), 0);
    EXPECT_EQ(stages.RebirthPoint.Value(), 0);
    OpenFire(kDeadly);
    WaitUntil([this] { return !experience.empty(); });
    EXPECT_THAT(experience, ElementsAre(37));
    EXPECT_FALSE(blackHole.IsActive());
}

TEST_F(StageTest, ABossOfAFailedStageClearsNothingWhetherItDiesOrIsRemoved) {
    Start(2);
    OpenFire(kDeadly);
    for (bool isShot : {true, false}) {
        WaitForBoss();
        // In the second round the gun, still firing, has cleared stage 1 to get back to the boss.
        // That reward is rightly earned and must not count against the failure.
        experience.clear();
        FailStage();
        if (isShot) WaitUntil([this] { return bosses.Bosses().empty(); });
        Retreat();
        EXPECT_THAT(experience, testing::IsEmpty());
        EXPECT_EQ(stages.CurrentStage.Value(), 1);
        EXPECT_EQ(movement.Count(), 0);
    }
}

TEST_F(StageTest, AReturnLightsEachBeamOnce) {
    Start(0);
    stages.ResetStage(false, {10.0f, -700.0f});
    engine::Node& teleport = *stages.Node().FindChild("Teleport");
    EXPECT_EQ(teleport.Position(), engine::Vec2(10.0f, -200.0f));
    for (std::size_t lit = 0; lit <= teleport.Children().size(); ++lit) {
        EXPECT_EQ(teleport.FindAllInChildren<engine::RigRenderer>().size(), lit);
        Wait(0.1f);
    }
    // The first wave was due at 1 s, so an empty field now shows that the reset stopped the
    // spawning.
    Wait(5.0f);
    EXPECT_THAT(enemies.Enemies(), testing::IsEmpty());
}

class ChapterTest : public BattlefieldTest, public testing::WithParamInterface<int> {};

// Any code that the real tables leave dangling is logged as an error, which fails the test.
TEST_P(ChapterTest, OneGunCanFightThroughTheOpeningStages) {
    constexpr int kStages = 10;
    Start(0, GetParam());
    // The gun grows with the stage, 15 damage at a factor of 100, and the ship is healed each
    // time, so that hits add up within one stage only.
    stages.StageFactor.Connect(*this, [this](float factor) {
        OpenFire(factor * 0.15f);
        ship.Health->ResetHp();
    });
    int hitsTaken = 0;
    ship.OnDamaged.Connect(*this, [&] { ++hitsTaken; });
    int secondStates = 0;
    bosses.OnCreateBoss.Connect(*this, [&](Boss& boss) { boss.OnChangeState.Connect(*this, [&] { ++secondStates; }); });

    for (int cleared = 1; cleared <= kStages; ++cleared) WaitUntil([&] { return std::ssize(experience) == cleared; });
    EXPECT_GT(secondStates, 0);
    EXPECT_GT(hitsTaken, 0);
    EXPECT_EQ(movement.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterTest, testing::Range(0, StageSystem::StageCount));

}  // namespace
