/*
 * Fires pooled lasers on the bullet range and checks whom they hurt, when they end and that a
 * reused one starts afresh. The tests place a shooter and dummies, fire, let game time pass, then
 * read the hit points lost or the state of the laser itself. Waits add up within a test, so
 * changing one shifts the moment at which the later checks look.
 */
#include "BulletRange.h"
#include "battle/bullets/TargetLaserBullet.h"

namespace {

using namespace testing;

constexpr int kRainbow = 1009;

class Lasers : public BulletRange {
protected:
    // Raises the fire event by hand and takes the front of the bullet list as the beam, so call it
    // only while no other bullet is out.
    TargetLaserBullet& FireBeam(RangeFighter& fighter) {
        onFighterFire.Raise(fighter, fighter.Node(), 0.0f);
        return *manager->Bullets.front().As<TargetLaserBullet>();
    }
};

TEST_F(Lasers, PlainLaserMovesWithItsMuzzleAndHurtsAllInItsWayOnceAShot) {
    engine::Node& muzzle = Build(R"({"at": [100, -300], "scale": 1.2})");
    auto& near = Dummy(Side::Enemy, {100, 0});
    auto& far = Dummy(Side::Enemy, {100, 1300});
    auto& aside = Dummy(Side::Enemy, {400, 0});

    auto& laser = FireFrom<LaserBullet>(muzzle, kRainbow);
    EXPECT_EQ(laser.EndPosition(), Vec2(100, 2200));
    // The beam sweeps over aside at x 400 and then back over the other two. That second crossing
    // belongs to the same shot and must cost them nothing more.
    for (float x : {100.0f, 400.0f, 100.0f}) {
        muzzle.SetPosition({x, -300});
        Step(2);
    }
    Wait(0.5f);
    EXPECT_THAT((std::array{Lost(near), Lost(far), Lost(aside)}), ElementsAre(1, 1, 1));
    EXPECT_EQ(laser.Node().Parent(), &manager->Node());

    // The same object comes back from the pool, and it must have forgotten whom it hurt: the two
    // in line go to 2, while aside, now off the beam, stays at 1.
    EXPECT_EQ(&FireFrom<LaserBullet>(muzzle, kRainbow), &laser);
    Wait(0.5f);
    EXPECT_THAT((std::array{Lost(near), Lost(far), Lost(aside)}), ElementsAre(2, 2, 1));
}

TEST_F(Lasers, PlainLaserOutlivesItsShip) {
    engine::Node& ship = Build(R"({"children": [{"name": "Muzzle"}]})");
    engine::Handle laser = FireFrom(*ship.FindChild("Muzzle"), kRainbow);
    ship.Destroy();
    Step();

    EXPECT_THAT(manager->Bullets, IsEmpty());
    // Getting the same object again shows that the laser went back to the pool instead of being
    // destroyed with the ship.
    EXPECT_EQ(&Fire(kRainbow), laser.Get());
}

TEST_F(Lasers, ContinuousDamageTicksUntilTheEnemyLeavesTheBeam) {
    auto& staying = Dummy(Side::Enemy, {0, 300});
    auto& leaving = Dummy(Side::Enemy, {0, 600});
    leaving.Node().SetTag("Enemy");
    auto& laser = Fire<LaserBullet>(kRainbow);
    laser.FireData.IsContinuedDamaged = true;
    laser.LaserBulletData = {.LaserAttackCount = 2, .LaserContinuousDamageInterval = 0.02f};
    laser.InitContinuesDamage();
    laser.AddCollideObject(*staying.Health);
    laser.AddCollideObject(*leaving.Health);
    std::map<const HealthComponent*, int> ticks;
    laser.OnDamaged.Connect(*this, [&](HealthComponent& health) { ++ticks[&health]; });

    Step(4);
    // Moved off after four steps, this enemy must end with a single tick, while the one that stays
    // collects three.
    leaving.Node().SetPosition({500, 600});
    Wait(0.5f);
    EXPECT_EQ(ticks[staying.Health.Get()], 3);
    EXPECT_EQ(ticks[leaving.Health.Get()], 1);
}

TEST_F(Lasers, TargetLaserChargesThenBurnsOneTargetAfterAnother) {
    auto& fighter = Dummy<RangeFighter>(Side::Airplane, {0, 0});
    auto& first = Dummy(Side::Enemy, {500, 0});
    auto& second = Dummy(Side::Enemy, {0, 500});
    auto& laser = FireBeam(fighter);

    Wait(0.45f);
    EXPECT_EQ(Lost(first), 0.0f);
    EXPECT_THAT(Showing("Charging"), SizeIs(1));
    EXPECT_THAT(Showing("Spark"), IsEmpty());

    Wait(0.4f);
    EXPECT_EQ(Lost(first), 3.0f);
    ASSERT_THAT(Showing("Spark"), SizeIs(1));
    EXPECT_EQ(Showing("Spark")[0]->Node().Position(), Vec2(500, 0));
    EXPECT_NEAR(Showing("Spark")[0]->Node().Angle(), 90.0f, 0.01f);

    Remove(first);
    EXPECT_EQ(laser.Target().Get(), &second);
    // At 0.45 + 0.4 + 0.6 = 1.45 s the shooter is still held; a second later it has been resumed,
    // once.
    Wait(0.6f);
    EXPECT_EQ(fighter.resumes, 0);
    Wait(1.0f);
    EXPECT_EQ(fighter.resumes, 1);
    EXPECT_FALSE(laser.Target()) << "a pooled laser must not hold on to a boss";
}

TEST_F(Lasers, TargetLaserIsHarmlessWithoutALivingTarget) {
    auto& fighter = Dummy<RangeFighter>(Side::Airplane, {0, 0});
    auto& laser = FireBeam(fighter);
    Wait(0.7f);
    EXPECT_FALSE(laser.FireData.IsDamaged);

    auto& enemy = Dummy(Side::Enemy, {0, 500});
    Wait(0.15f);
    EXPECT_TRUE(laser.FireData.IsDamaged);
    enemy.Health->Die();
    Wait(0.3f);
    EXPECT_FALSE(laser.FireData.IsDamaged);
    EXPECT_EQ(enemy.Health->Hp(), 0.0f);
}

TEST_F(Lasers, TargetLaserEndsWithItsOwnShooterOnly) {
    auto& first = Dummy<RangeFighter>(Side::Airplane, {0, 0});
    auto& second = Dummy<RangeFighter>(Side::Airplane, {200, 0});
    auto& laser = FireBeam(first);
    Wait(0.3f);
    first.Health->Die();
    EXPECT_FALSE(laser.IsLife());

    // The reused laser now belongs to the second fighter, so another death of the first must
    // neither end it nor resume the first again.
    ASSERT_EQ(&FireBeam(second), &laser);
    first.Health->ResetHp();
    first.Health->Die();
    Wait(0.3f);
    EXPECT_TRUE(laser.IsLife());
    EXPECT_THAT(Showing("Charging"), SizeIs(1)) << "the last shot's effect must not come along";

    Wait(1.5f);
    EXPECT_EQ(first.resumes, 1);
    EXPECT_EQ(second.resumes, 1);
}

}  // namespace
