/*
 * Tests how targets take damage, die, revive and get listed for aiming. Most tests build small
 * targets with 10 hit points, record the signals in a list and compare the whole list, so that
 * order and repeats count as well as values. The later tests cover contact with a damaging area
 * and the target list, including the links it must give back.
 */
#include "battle/BattleComponents.h"
#include "battle/damage/DamagedCollider.h"
#include "battle/damage/LifeComponent.h"
#include "battle/damage/ObjectPriority.h"
#include "support/EngineTest.h"

using engine::Vec2;
using testing::ElementsAre;
using Tovren::Object::DamagedObject;
using Tovren::Object::DamagedObjectType;

namespace {

class DamageTest : public EngineTest {
protected:
    // Has to run before the first Build, which needs the component names.
    DamageTest() { RegisterBattleComponents(Registry()); }

    static DamagedObject& Target(Vec2 position = {}, DamagedObjectType side = DamagedObjectType::Enemy) {
        DamagedObject& target =
            *Build(R"({"BoxCollider": {}, "LifeComponent": {}, "HealthComponent": {}, "DamagedObject": {}})")
                 .Get<DamagedObject>();
        // The JSON leaves the side out, so it is set here, before the target is handed to a test.
        target.ObjectType = side;
        target.Node().SetPosition(position);
        target.Health->SetHp(10.0f, 10.0f);
        return target;
    }
};

TEST_F(DamageTest, DeathIsReportedOncePerLifeAndBeforeTheHit) {
    DamagedObject& target = Target();
    std::vector<std::string> events;
    target.OnDamaged.Connect(*this, [&] { events.emplace_back("hit"); });
    target.Health->OnChangeHp.Connect(*this, [&](float hp) { events.push_back(fmt::format("hp {}", hp)); });
    // Tells whether the collider is still on when death is reported. The plain "die" expected
    // below means it is already off.
    target.OnDie.Connect(*this,
                         [&] { events.emplace_back(target.Collider->IsEnabled() ? "die, still solid" : "die"); });

    for (float damage : {0.0f, 4.0f, 6.0f, 5.0f}) target.TakeDamage(damage);
    // 0 damage is a hit without a change, 4 leaves 6, 6 kills, and 5 on the dead target is only a
    // hit. The exchange empties the list for the second life.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("hit", "hp 6", "hit", "die", "hp 0", "hit", "hit"));
    EXPECT_EQ(target.Health->Hp(), -5.0f);

    // Setting hit points revives the target and turns its collider on, without an OnChangeHp, as
    // the last list shows.
    target.Health->SetHp(5.0f, 5.0f);
    EXPECT_TRUE(target.Collider->IsEnabled());
    target.Health->Die();
    target.Health->ResetHp();
    EXPECT_THAT(events, ElementsAre("die", "hp 0", "hp 5"));
}

// A life tells its changes only once it has been started, each change once, however often it is started.
TEST_F(DamageTest, ALifeTellsEachChangeOnceFromItsStart) {
    auto& life = *Build(R"({"LifeComponent": {}})").Get<LifeComponent>();
    std::vector<bool> heard;
    life.OnChangeLife.Connect(*this, [&](bool isLife) { heard.push_back(isLife); });
    life.SetIsLife(false);
    life.InitLife();
    EXPECT_TRUE(life.IsLife());
    // The second false changes nothing and is not told. The earlier false came before InitLife and
    // was silent too, so three entries remain.
    for (bool isLife : {false, false, true}) life.SetIsLife(isLife);
    life.InitLife();
    life.SetIsLife(false);
    EXPECT_THAT(heard, ElementsAre(false, true, false));
}

TEST_F(DamageTest, HitPointsAboveTheMaximumRaiseIt) {
    HealthComponent& health = *Target().Health;
    std::vector<float> setUps;
    health.OnSetupHp.Connect(*this, [&](float hp) { setUps.push_back(hp); });

    // 20 is above the maximum of 10 and raises it, with one signal. 5 then leaves the maximum
    // alone, so the scale is 5 / 20 = 0.25.
    health.SetHp(20.0f);
    health.SetHp(5.0f);
    EXPECT_THAT(setUps, ElementsAre(20.0f));
    EXPECT_EQ(health.CurrentHpScale(), 0.25f);

    // Leaves 0 of 0, for which the scale is 1 and not the result of a division by zero.
    health.Init();
    EXPECT_EQ(health.CurrentHpScale(), 1.0f) << "0 of 0";
}

TEST_F(DamageTest, AreaDamageHurtsItsSideOnEachContact) {
    DamagedObject& enemy = Target();
    DamagedObject& ship = Target({}, DamagedObjectType::Airplane);
    engine::Node& blast = Build(R"({"CircleCollider": {"sensor": true},
        "DamagedCollider": {"damagedObjectType": "Enemy", "damage": 3, "isDamaged": true}})");

    // The move to 10 keeps the first contact, 500 ends it and 0 starts a second. Two contacts of 3
    // damage leave 4 of 10, while the ship on the same spot is spared for its side.
    for (float x : {0.0f, 10.0f, 500.0f, 0.0f}) {
        blast.SetPosition({x, 0.0f});
        Step();
    }
    EXPECT_EQ(enemy.Health->Hp(), 4.0f);
    EXPECT_EQ(ship.Health->Hp(), 10.0f);
}

TEST_F(DamageTest, TargetsAreSortedAndLeaveWhenTakenOffTheField) {
    constexpr auto kSide = DamagedObjectType::Enemy;
    ObjectPriority targets;
    // A side that was never listed has no list at all, and its angle falls back to 180.
    EXPECT_EQ(targets.GetObjects(kSide), nullptr);
    EXPECT_EQ(targets.GetNearObjectAngle(kSide, {}), 180.0f);

    DamagedObject& left = Target({-200.0f, 0.0f});
    DamagedObject& right = Target({200.0f, 0.0f});
    DamagedObject& far = Target({0.0f, 900.0f});
    targets.AddPriority(kSide, 3, left);
    targets.AddPriority(kSide, 1, far);
    targets.AddPriority(kSide, 2, right);
    // The lowest number wins, so far is chosen though it is the most distant. It stands straight
    // above, at angle 0, and a target to the right is at -90.
    EXPECT_NEAR(targets.GetPriorityObjectAngle(kSide, {}), 0.0f, 0.01f);
    EXPECT_NEAR(targets.GetNearObjectAngle(kSide, {}), -90.0f, 0.01f) << "a tie goes to the lower priority";

    right.OnKill.Raise();
    EXPECT_FALSE(right.OnKill.HasListeners());
    EXPECT_EQ(targets.GetNearObject(kSide, {}).Get(), &left);

    // Destroying the node, without OnKill, must also take the entry out by the next step. Only
    // left remains.
    far.Node().Destroy();
    Step();
    EXPECT_EQ(targets.GetObject(kSide).Get(), &left);
}

// A fighter or the ship dies and is listed again at each failed stage, for hours of one battle.
TEST_F(DamageTest, ATargetListedAgainAndAgainLeavesNothingBehindItsEntries) {
    constexpr auto kSide = DamagedObjectType::Airplane;
    ObjectPriority targets;
    DamagedObject& fighter = Target({}, kSide);
    // Counted after the fighter is built, so links made by building it do not disturb the
    // comparison.
    const std::size_t links = engine::Link::ActiveCount();
    for (int revival = 0; revival < 10; ++revival) {
        targets.AddPriority(kSide, 1, fighter);
        targets.RemovePriority(kSide, fighter);
    }
    EXPECT_EQ(engine::Link::ActiveCount(), links);
    EXPECT_FALSE(fighter.OnKill.HasListeners());

    // The same target is listed twice, and one OnKill must remove both entries with their links.
    targets.AddPriority(kSide, 1, fighter);
    targets.AddPriority(kSide, 2, fighter);
    fighter.OnKill.Raise();
    // The list of a side once used stays, but empty, so the pointer is not null here.
    EXPECT_TRUE(targets.GetObjects(kSide)->empty());
    EXPECT_EQ(engine::Link::ActiveCount(), links);
}

}  // namespace
