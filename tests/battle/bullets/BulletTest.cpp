#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>

#include "BulletRange.h"
#include "battle/bosses/Boss.h"
#include "battle/bullets/AutoTargetBullet.h"
#include "battle/bullets/CreationBullet.h"
#include "battle/bullets/DirectionBullet.h"
#include "battle/enemies/Enemy.h"
#include "engine/physics/Physics.h"
#include "foundation/util/MathfUtil.h"

namespace {

using namespace testing;
using Bullets = BulletRange;

constexpr int kPellet = 0;
constexpr int kMintBolt = 1;
constexpr int kAtom = 4;
constexpr int kMissile = 5;
constexpr int kWingedStar = 7;
constexpr int kEmber = 20000;
constexpr int kBomb = 20008;

TEST_F(Bullets, EveryBulletOfTheTableHitsAsOftenAsItShouldAndComesBack) {
    const std::map<int, float> hitsOtherThanOne = {{9, 9}, {20008, 3}, {20009, 3}};
    for (const MissileData& row : GameDataManager::GetInstance()->GetRows<MissileData>("MissileData.json")) {
        SCOPED_TRACE(row.Name);
        const bool isHostile = row.Code / 10000 == 2;
        const Vec2 goal(0.0f, isHostile ? -500.0f : 500.0f);
        auto& target = Dummy(isHostile ? Side::Airplane : Side::Enemy, goal);
        auto& ally = Dummy(isHostile ? Side::Enemy : Side::Airplane, goal * 0.8f);

        isHostile ? FireHostile(row.Code, Vec2(0.0f)) : Fire(row.Code, row.Name == "BigHeart" ? goal : Vec2(0.0f));
        Wait(3.0f);

        EXPECT_EQ(Lost(target), hitsOtherThanOne.contains(row.Code) ? hitsOtherThanOne.at(row.Code) : 1.0f);
        EXPECT_EQ(Lost(ally), 0.0f);
        EXPECT_THAT(manager->Bullets, IsEmpty());
        EXPECT_THAT(manager->Node().FindAllInChildren<engine::Renderer>(), IsEmpty());
        Remove(target);
        Remove(ally);
    }
    EXPECT_THAT(log, Not(Contains(HasSubstr("Asset not loaded"))));
}

TEST_F(Bullets, FliesAlongItsAngleAndOverTheDead) {
    auto& fighter = Dummy(Side::Airplane, {-300, 0});
    fighter.Health->Die();
    fighter.Collider->SetEnabled(true);

    BulletBase& ember = FireHostile(kEmber, {0, 0}, 90.0f);
    Wait(1.0f);

    EXPECT_NEAR(ember.Node().Position().x, -60.0f * ember.FireData.Speed, 0.1f);
    EXPECT_NEAR(ember.Node().Position().y, 0.0f, 0.1f);
    EXPECT_EQ(fighter.Health->Hp(), 0.0f);
}

TEST_F(Bullets, AShotHandedOutAgainFliesFromItsNewStartAlongItsNewHeading) {
    // Taken again in the frame in which it ended, while it still has its row, or once it has lost it.
    for (auto [index, isLater] : {std::pair{kPellet, false}, {kPellet, true}, {kMissile, false}, {kMissile, true}}) {
        SCOPED_TRACE(testing::Message() << index << (isLater ? " later" : " at once"));
        BulletBase& first = Fire(index, {-200, -300});
        const Vec2 scale = first.Node().LocalScale();
        Step(3);
        // Scaled in its flight, as an effect might scale it: the next shot has the template's scale again.
        first.Node().SetLocalScale(scale * 2.0f);
        manager->ClearBullet();
        if (isLater) Step();

        BulletBase& again = Fire(index, {100, 50}, 90.0f);
        ASSERT_EQ(&again, &first);
        EXPECT_EQ(again.Node().LocalScale(), scale);
        const float speed = again.Speed();
        Step();
        EXPECT_NEAR(again.Node().Position().x, 100.0f - speed, 0.01f);
        EXPECT_NEAR(again.Node().Position().y, 50.0f, 0.01f);
        manager->ClearBullet();
        Step();
    }
}

TEST_F(Bullets, ShotsGoBackToTheirPoolInTheOrderInWhichTheyCameIntoFlight) {
    // The second and the fourth leave the bounds first, and the others together, later.
    std::vector<const BulletBase*> fired;
    for (float y : {1000.0f, 1440.0f, 1000.0f, 1440.0f, 1000.0f}) fired.push_back(&Fire(kPellet, {0, y}));
    Wait(1.0f);
    ASSERT_THAT(manager->Bullets, IsEmpty());

    std::vector<const BulletBase*> again;
    for (std::size_t i = 0; i < fired.size(); ++i) again.push_back(&Fire(kPellet));
    EXPECT_THAT(again, ElementsAre(fired[1], fired[3], fired[0], fired[2], fired[4]));
}

TEST_F(Bullets, AShotInARowThatAnotherHasLeftStepsOnceAndKeepsItsPlaceInTheOrderOfFlight) {
    // Too few leave among the long-lived shots for the order to be closed up, so that their places in it remain.
    for (int i = 0; i < 40; ++i) Fire(kPellet, {-600.0f + 30.0f * static_cast<float>(i), -1400.0f});
    for (int i = 0; i < 8; ++i) Fire(kPellet, {-300.0f + 30.0f * static_cast<float>(i), 1440.0f});
    Step(3);
    ASSERT_THAT(manager->Bullets, SizeIs(40));
    BulletBase& after = Fire(kPellet);
    Step();
    EXPECT_NEAR(after.Node().Position().y, after.Speed(), 0.01f);

    // Once all have gone, the rows are taken again the other way round; shots that leave together still go back
    // to their pool in the order fired.
    Wait(4.0f);
    ASSERT_THAT(manager->Bullets, IsEmpty());
    const std::array<const BulletBase*, 3> fired{&Fire(kPellet, {0, 1000}), &Fire(kPellet, {0, 1000}),
                                                 &Fire(kPellet, {0, 1000})};
    Wait(1.0f);
    ASSERT_THAT(manager->Bullets, IsEmpty());
    // The pool hands them out again after the others, in the order they came back.
    std::vector<const BulletBase*> again;
    for (int i = 0; i < 60; ++i)
        if (const BulletBase* shot = &Fire(kPellet); std::ranges::count(fired, shot)) again.push_back(shot);
    EXPECT_THAT(again, ElementsAreArray(fired));
}

TEST_F(Bullets, IsSpentOnOneOfTwoTargetsThatItTouchesAtOnce) {
    auto& first = Dummy(Side::Enemy, {0, 300});
    auto& second = Dummy(Side::Enemy, {0, 300});
    Fire(kPellet);
    Wait(1.0f);
    EXPECT_EQ(Lost(first) + Lost(second), 1.0f);
}

TEST_F(Bullets, BoundsAreThoseOfTheUnzoomedCameraAndLeavingThemPlaysNoParticle) {
    engine::Camera::Main()->SetOrthographicSize(360.0f);
    for (auto [position, stays] : {std::pair{Vec2(837, -1449), true}, {Vec2(-838, 0), false}, {Vec2(0, 1451), false}}) {
        BulletBase& bullet = Fire(kMintBolt, position);
        Step();
        EXPECT_EQ(bullet.Node().IsActive(), stays) << position.x;
    }
    EXPECT_THAT(Showing("EffectGas"), IsEmpty());
}

TEST_F(Bullets, DyingAndLeavingTheBoundsInOneFramePoolsItOnce) {
    auto& atom = Fire<AutoTargetBullet>(kAtom, {0, 1449});
    atom.SetTargeting(false);
    atom.SetTargetPosition({0, 1450});
    Step();
    ASSERT_THAT(Showing("NuclearExplosion"), SizeIs(1));

    EXPECT_EQ(&Fire(kAtom), &atom);
    EXPECT_NE(&Fire(kAtom), &atom);
}

TEST_F(Bullets, ThoseWhoHearOfAShotsDeathOrEndFindItBackInItsPoolOffTheListAndItsParticlePlaying) {
    // Its pool, its manager and the shot itself act first, as their listeners did, connected as it was made.
    struct Case {
        int index;
        Vec2 from;
        const char* particle;
        const char* told;
    };
    auto& target = Dummy(Side::Enemy, {0, 400});
    for (const Case& shot : {Case{kMintBolt, Vec2(0.0f), "EffectGas", "kill die life"},
                             Case{kMintBolt, Vec2(0, 1500), "EffectGas", "kill"},
                             Case{kMissile, Vec2(0.0f), "OrangeExplosion", "kill die life"},
                             Case{kMissile, Vec2(0, 1500), "OrangeExplosion", "kill"}}) {
        SCOPED_TRACE(testing::Message() << shot.index << " from " << shot.from.y);
        BulletBase& bullet = Fire(shot.index, shot.from);
        engine::Lifetime listening;
        std::string heard;
        auto note = [&](const std::string& what) {
            const bool isBack =
                !bullet.Node().IsActive() && !std::ranges::count(manager->Bullets, engine::Handle<BulletBase>(bullet));
            heard += (heard.empty() ? "" : " ") + (isBack ? what : what + " early");
        };
        bullet.OnBulletKill.Connect(listening, [&] { note("kill"); });
        bullet.OnBulletDie.Connect(listening, [&] { note(Showing(shot.particle).empty() ? "die unseen" : "die"); });
        bullet.LifeComp->OnChangeLife.Connect(listening, [&](bool isLife) { note(isLife ? "born" : "life"); });
        Wait(1.0f);
        EXPECT_EQ(heard, shot.told);
        Wait(2.0f);
    }
    EXPECT_EQ(Lost(target), 2.0f);
}

TEST_F(Bullets, ExplosionHurtsEveryOpponentInItOnce) {
    auto& aimedAt = Dummy(Side::Enemy, {0, 500});
    auto& beside = Dummy(Side::Enemy, {140, 450});
    auto& far = Dummy(Side::Enemy, {400, 450});
    Fire(kAtom);
    Wait(2.0f);
    EXPECT_THAT((std::array{Lost(aimedAt), Lost(beside), Lost(far)}), ElementsAre(1, 1, 0));
}

TEST_F(Bullets, HomingSeesSixtyDegreesAtFirstAndThirtyLater) {
    for (auto [bearing, atFirst, later] :
         {std::tuple{25.0f, true, true}, {-45.0f, true, false}, {75.0f, false, false}}) {
        auto& early = Fire<AutoTargetBullet>(kWingedStar);
        auto& enemy = Dummy(Side::Enemy, engine::HeadingToDirection(bearing) * 700.0f);
        auto& late = Fire<AutoTargetBullet>(kWingedStar);
        EXPECT_EQ(bool(late.TargetTransform()), atFirst) << bearing;
        Step();
        EXPECT_EQ(bool(early.TargetTransform()), later) << bearing;
        EXPECT_NEAR(late.AngleZ(), atFirst ? bearing : 0.0f, 2.0f);

        manager->ClearBullet();
        EXPECT_FALSE(late.TargetTransform());
        Remove(enemy);
    }
}

TEST_F(Bullets, HomingTakesTheFirstTargetWhoseBearingLiesWithinItsSightOfTheHeadingUnwrapped) {
    // A candidate's bearing from the muzzle, or none for one on the muzzle itself, whose bearing is then -90.
    struct Case {
        float heading;
        float sight;
        std::vector<std::optional<float>> bearings;
        int taken;
    };
    const std::vector<Case> cases = {
        {0.0f, 60.0f, {59.5f}, 0},
        {0.0f, 60.0f, {60.5f}, -1},
        {-40.0f, 30.0f, {-69.5f}, 0},
        {-40.0f, 30.0f, {-70.5f}, -1},
        {0.0f, 60.0f, {180.0f}, -1},
        // Fifteen degrees apart across straight down, but the difference is not wrapped.
        {170.0f, 60.0f, {-175.0f}, -1},
        {-150.0f, 30.0f, {-179.0f}, 0},
        {-80.0f, 30.0f, {std::nullopt}, 0},
        {80.0f, 60.0f, {std::nullopt}, -1},
        {0.0f, 30.0f, {120.0f, -31.0f, 10.0f, 20.0f}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.heading << " by " << test.sight);
        auto& bullet = Fire<AutoTargetBullet>(kWingedStar, {0, -300}, test.heading);
        ASSERT_FALSE(bullet.TargetTransform());
        std::vector<DamagedObject*> candidates;
        for (std::optional<float> bearing : test.bearings) {
            const Vec2 offset = bearing ? engine::HeadingToDirection(*bearing) * 700.0f : Vec2(0.0f);
            candidates.push_back(&Dummy(Side::Enemy, Vec2(0, -300) + offset));
        }

        handler->FindTarget(bullet, test.sight);
        EXPECT_EQ(bullet.TargetTransform().Get(), test.taken < 0 ? nullptr : &candidates[test.taken]->Node());

        manager->ClearBullet();
        for (DamagedObject* candidate : candidates) Remove(*candidate);
    }
}

TEST_F(Bullets, SteppedHomingTurnsTwentyDegreesAtATimeAndKeepsItsCourseWhenTheTargetGoes) {
    auto& enemy = Dummy(Side::Enemy, {-700, 700});
    auto& missile = Fire<AutoTargetBullet>(kMissile);
    missile.SetRotateDuration(0.1f);
    Step(6);
    EXPECT_EQ(missile.AngleZ(), 0.0f);
    Step(2);
    EXPECT_EQ(missile.AngleZ(), 20.0f);

    Remove(enemy);
    Step(16);
    EXPECT_NEAR(missile.AngleZ(), 20.0f, 0.5f);
}

TEST_F(Bullets, HomingKeepsItsTargetWhileOthersLeaveTheFieldAndFliesOnOnceTheTargetIsDestroyed) {
    auto& enemy = Dummy(Side::Enemy, {-700, 1200});
    for (int i = 0; i < 4; ++i) Fire(kPellet, {0, 1440});
    auto& missile = Fire<AutoTargetBullet>(kMissile);
    Step(2);
    ASSERT_THAT(manager->Bullets, SizeIs(1));
    EXPECT_EQ(missile.TargetTransform().Get(), &enemy.Node());

    enemy.Node().Destroy();
    Step();
    const Vec2 position = missile.Node().Position();
    Step();
    EXPECT_FALSE(missile.TargetTransform());
    EXPECT_TRUE(missile.IsLife());
    EXPECT_NE(missile.Node().Position(), position);
}

TEST_F(Bullets, HomingGainsNoSpeedWhileTimeStandsStill) {
    BulletBase& missile = Fire(kMissile);
    const float speed = missile.Speed();
    engine::Time::SetScale(0.0f);
    Step(30);
    EXPECT_EQ(missile.Speed(), speed);
}

TEST_F(Bullets, CreationBulletWaitsWhereItEndedUntilItsLastChildHasLeft) {
    auto& bomb = dynamic_cast<CreationBullet&>(FireHostile(kBomb, {0, 200}));
    bomb.IntervalTime = 0.2f;
    bomb.FireData.Damage = 7.0f;
    bomb.EndLife();

    for (float angle : {160.0f, 180.0f, 200.0f}) {
        EXPECT_TRUE(bomb.Node().IsActive());
        Wait(0.2f);
        const FireData& child = manager->Bullets.front()->FireData;
        EXPECT_EQ(child.StartAngle, angle);
        EXPECT_EQ(child.StartPosition, Vec2(0, 200));
        EXPECT_EQ(child.Damage, 7.0f);
    }
    EXPECT_FALSE(bomb.Node().IsActive());
    EXPECT_THAT(Showing("die"), SizeIs(1));
}

TEST_F(Bullets, ChildWithoutAPoolIsSkipped) {
    auto& bomb = dynamic_cast<CreationBullet&>(FireHostile(kBomb, {0, 0}));
    bomb.CreateBulletIndex = 77;
    bomb.EndLife();
    Wait(0.5f);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each("Not found bullet : 77")));
    EXPECT_THAT(manager->Bullets, IsEmpty());
}

TEST_F(Bullets, ClearingEndsEveryKind) {
    for (int index : {kMintBolt, kMissile, 8, 9, 1009}) Fire(index);
    manager->ClearBullet();
    EXPECT_THAT(manager->Bullets, IsEmpty());
    EXPECT_THAT(Showing("EffectGas"), SizeIs(1));
    Wait(1.0f);
    EXPECT_THAT(manager->Node().FindAllInChildren<engine::Renderer>(), IsEmpty());
}

TEST_F(Bullets, ClearingKeepsABombFromBursting) {
    constexpr int kBomb = 20008;
    Fire(kBomb);
    manager->ClearBullet();
    Wait(0.5f);
    EXPECT_THAT(manager->Bullets, IsEmpty());
}

TEST_F(Bullets, OddTableRowsCostTheirShotsOnly) {
    ReplaceTable("MissileData.json",
                 R"([{"Code": 1, "Speed": 5, "Name": "Pellet"}, {"Code": 1, "Speed": 7, "Name": "Dart"},
                                        {"Code": 2, "Name": "-1"}, {"Code": 3, "Name": "Nothing"}])");
    auto other = engine::Template::Find("battle/BulletManager").Instantiate<BulletManager>();
    Await(other->LoadBulletAsset());

    auto replaced = other->CreateBullet(1);
    EXPECT_EQ(replaced->Node().Name(), "Dart");
    EXPECT_EQ(replaced->FireData.Speed, 7.0f);
    EXPECT_FALSE(other->CreateBullet(2));
    EXPECT_THAT(TakeErrors(), ElementsAre("Not found bullet : 2"));
    EXPECT_FALSE(other->CreateBullet(3));
    EXPECT_EQ(log.back(), "bullet is null, parent : BulletManager");
}

TEST_F(Bullets, HostileShotsAreScaledByTheStageAndOnlyBossesKeepTheirAngle) {
    auto enemy = engine::Template::Find("enemies/jelly").Instantiate<Enemy>();
    auto boss = engine::Template::Find("bosses/king").Instantiate<Boss>();
    enemy->EnemyCharacteristic.Damage = 10.0f;
    BossData data;
    data.BossDamage = 30.0f;
    boss->SetData(data);
    engine::Signal<Enemy&, float, int> onEnemyAttack;
    handler->AddEnemyEvent(onEnemyAttack);
    handler->AddBossEvent(boss->OnBulletFire);
    handler->SetStageFactor(50.0f);
    auto lastShot = [this] {
        const FireData& shot = manager->Bullets.front()->FireData;
        return std::pair(shot.Damage, std::round(shot.StartAngle));
    };

    onEnemyAttack.Raise(*enemy, 33.0f, kEmber);
    EXPECT_THAT(lastShot(), Pair(5, 180));
    Dummy(Side::Airplane, {-400, 0});
    onEnemyAttack.Raise(*enemy, 33.0f, kEmber);
    EXPECT_THAT(lastShot(), Pair(5, 90));
    boss->OnBulletFire.Raise(*boss, 33.0f, kEmber);
    EXPECT_THAT(lastShot(), Pair(15, 33));
    Fire(kPellet);
    EXPECT_THAT(lastShot(), Pair(1, 0));
}

TEST_F(Bullets, ATimerAndAColourGivenToOneShotDoNotReachTheNext) {
    auto& bullet = Fire<DirectionBullet>(0);
    const auto sprite = bullet.Node().Get<engine::SpriteRenderer>();
    bullet.SetDieTimer(0.1f);
    bullet.DOColor(engine::Color::Black(), 1.0f);
    Wait(0.15f);
    EXPECT_FALSE(bullet.IsLife());
    EXPECT_LT(sprite->GetColor().r, 1.0f);

    ASSERT_EQ(&Fire<DirectionBullet>(0), &bullet);
    Wait(0.3f);
    EXPECT_TRUE(bullet.IsLife());
    EXPECT_FALSE(bullet.IsAutoKill());
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
}

/// What the broad phase would read of the circle from its node's world transform, made afresh.
engine::ColliderShape ShapeFromTransform(const engine::CircleCollider& collider) {
    const engine::Transform& world = collider.Node().WorldTransform();
    const float scale = std::max(glm::length(world.x), glm::length(world.y));
    return {.center = world.Point(collider.Offset()),
            .halfSize = engine::Vec2(collider.Radius() * scale),
            .isCircle = true};
}

TEST_F(Bullets, EveryShotsCircleIsWhereItsNodesTransformPutsItAsItFliesIsTakenAgainAndItsParentMoves) {
    // Turned by angles whose unit vectors are not quite of length 1, and scaled, so that a circle whose
    // scale was read before its turn or its parent's change is off in its last bits.
    for (const MissileData& row : GameDataManager::GetInstance()->GetRows<MissileData>("MissileData.json")) {
        SCOPED_TRACE(row.Name);
        BulletBase& bullet = FireHostile(row.Code, {-100, 200}, 0.0f);
        const auto collider = bullet.BulletCollider.As<engine::CircleCollider>();
        engine::Node& parent = *bullet.Node().Parent();
        auto expectSame = [&](std::string_view when) {
            SCOPED_TRACE(when);
            const engine::ColliderShape shape = collider->Shape();
            const engine::ColliderShape expected = ShapeFromTransform(*collider);
            EXPECT_EQ(shape.center, expected.center);
            EXPECT_EQ(shape.halfSize, expected.halfSize);
        };
        if (!collider) continue;
        for (int frame = 0; frame < 3; ++frame, Step()) expectSame("flying");
        parent.SetLocalScale(1.3f);
        parent.SetLocalAngle(7.0f);
        Step();
        expectSame("under a turned and scaled parent");
        for (float angle : {33.0f, 47.0f, 123.0f, 201.0f}) {
            bullet.FireData.StartAngle = angle;
            bullet.ResetBullet();
            expectSame("taken again");
            Step();
            expectSame("taken again, a frame later");
        }
        parent.SetLocalScale(1.0f);
        parent.SetLocalAngle(0.0f);
        collider->SetOffset({5.0f, -3.0f});
        Step();
        expectSame("offset");
        collider->SetOffset(engine::Vec2(0.0f));
        manager->ClearBullet();
        Step(2);
    }
}

/// What every way of reading a node's pose gives, to the bit.
std::vector<std::uint32_t> PoseBits(const engine::Node& node) {
    const engine::Transform world = node.WorldTransform();
    const engine::Rect rect = node.WorldRect();
    std::vector<std::uint32_t> bits;
    for (const engine::Vec2 each :
         {world.x, world.y, world.origin, node.Position(), node.LocalPosition(), node.AnchoredPosition(),
          node.ToWorld({3.0f, -7.0f}), node.ToLocal({-40.0f, 90.0f}), rect.min, rect.max, node.Up()})
        for (const float value : {each.x, each.y}) bits.push_back(std::bit_cast<std::uint32_t>(value));
    bits.push_back(std::bit_cast<std::uint32_t>(node.Angle()));
    bits.push_back(std::bit_cast<std::uint32_t>(node.LocalAngle()));
    return bits;
}

TEST_F(Bullets, AHeldShotReadsAsOneWhoseEveryMoveIsWrittenWhateverElseWritesOrReadsItBetween) {
    // Of each pair, the second's node has a listener to its moves, and so is written as the shot flies. The first's
    // is held, turning with its heading or not; the pass then writes only its row.
    struct Kind {
        int index;
        bool isHeld;
    };
    int crowd = 40;
    for (const Kind kind :
         {Kind{kEmber, true}, Kind{kPellet, true}, Kind{8, true}, Kind{kBomb, true}, Kind{kMissile, true}}) {
        SCOPED_TRACE(kind.index);
        auto fire = [&] { return &FireHostile(kind.index, {-100, 300}, 200.0f); };
        BulletBase* held = fire();
        BulletBase* written = fire();
        int heldMoves = 0;
        int writtenMoves = 0;
        const engine::Subscription listening = written->Node().OnMoved().Connect(*written, [&] { ++writtenMoves; });
        engine::Node& parent = *held->Node().Parent();
        auto expectSame = [&](std::string_view when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(PoseBits(held->Node()), PoseBits(written->Node()));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(held->DiePosition()),
                      std::bit_cast<std::uint64_t>(written->DiePosition()));
            EXPECT_FALSE(written->Node().IsHeld());
        };
        auto both = [&](auto write) {
            write(*held);
            write(*written);
        };
        for (int frame = 0; frame < 3; ++frame, Step()) expectSame("read in every step");
        EXPECT_EQ(held->Node().IsHeld(), kind.isHeld);
        Step(4);
        expectSame("read after steps unread");
        // More come into flight than ever before, so that the rows move in memory, and leave the field at once.
        crowd *= 3;
        for (int i = 0; i < crowd; ++i) FireHostile(kEmber, {0, 2000});
        Step();
        expectSame("after the rows have moved");

        // Written by another, and read at once and after steps, while time stands still and again as it runs.
        both([](BulletBase& bullet) { bullet.Node().SetPosition({30, 40}); });
        expectSame("moved by another");
        EXPECT_FALSE(held->Node().IsHeld());
        engine::Time::SetScale(0.0f);
        Step(2);
        expectSame("moved by another, with time standing still");
        engine::Time::SetScale(1.0f);
        both([](BulletBase& bullet) { bullet.Node().SetLocalScale(1.4f); });
        Step();
        both([](BulletBase& bullet) { bullet.Node().SetAngle(35.0f); });
        Step(2);
        expectSame("scaled and turned by another");
        // Its row has taken it again.
        EXPECT_EQ(held->Node().IsHeld(), kind.isHeld);

        // A turned and scaled parent leaves each node to be worked out again, and the rows take them again.
        parent.SetLocalScale(1.3f);
        parent.SetLocalAngle(7.0f);
        expectSame("under a turned and scaled parent, before the rows have seen it");
        Step(2);
        expectSame("under a turned and scaled parent");
        parent.SetLocalScale(1.0f);
        parent.SetLocalAngle(0.0f);
        Step();
        expectSame("under the parent set back");

        // One that comes to listen in flight hears every move, and what comes to hang from a shot moves with it.
        engine::Subscription counting = held->Node().OnMoved().Connect(*held, [&] { ++heldMoves; });
        writtenMoves = 0;
        Step(3);
        EXPECT_EQ(heldMoves, writtenMoves);
        EXPECT_FALSE(held->Node().IsHeld());
        counting.End();
        Step();
        EXPECT_EQ(held->Node().IsHeld(), kind.isHeld);
        both([](BulletBase& bullet) { engine::Node::Create("Tail", &bullet.Node()).SetLocalPosition({0, -20}); });
        Step(3);
        expectSame("with a child");
        EXPECT_EQ(std::bit_cast<std::uint64_t>(held->Node().FindChild("Tail")->Position()),
                  std::bit_cast<std::uint64_t>(written->Node().FindChild("Tail")->Position()));
        EXPECT_FALSE(held->Node().IsHeld());
        manager->ClearBullet();
        Step(2);
    }
}

TEST_F(Bullets, AShotHeldTurningTouchesWhatItsNodesShapeWouldInTheSameStep) {
    // Pairs of shots fly the same flights into a field of targets, scaled, and turning in every step, so that the
    // circle's radius changes in its last bits; the second of each pair has a listener to its moves, so that its
    // circle is read from its node. A circle scaled otherwise than by the node's whole transform, or placed or
    // turned as in an earlier step, would reach its first target in another step, or another target.
    std::vector<const engine::Node*> targets;
    targets.reserve(48);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 12; ++column)
            targets.push_back(&Dummy(Side::Airplane, {-420.0f + 70.0f * static_cast<float>(column),
                                                      -450.0f + 150.0f * static_cast<float>(row)})
                                   .Node());
    int step = 0;
    std::map<const engine::Collider*, std::vector<std::pair<int, std::ptrdiff_t>>> touched;
    engine::Physics::WatchContacts(
        [&](const engine::Component&, const engine::Collider& own, const engine::Collider& other) {
            touched[&own].emplace_back(step, std::ranges::find(targets, &other.Node()) - targets.begin());
        });
    int touching = 0;
    for (const float angle : {150.0f, 170.0f, 185.0f, 200.0f, 215.0f, 230.0f, 250.0f, 265.0f}) {
        SCOPED_TRACE(angle);
        BulletBase& held = FireHostile(kMissile, {-100, 300}, angle);
        BulletBase& written = FireHostile(kMissile, {-100, 300}, angle);
        for (BulletBase* shot : {&held, &written}) shot->Node().SetLocalScale(1.37f);
        const engine::Subscription listening = written.Node().OnMoved().Connect(written, [] {});
        touched.clear();
        for (step = 0; step < 60 && (held.IsLife() || written.IsLife()); ++step) {
            Step();
            if (step == 2) {
                EXPECT_TRUE(held.Node().IsHeld());
            }
        }
        EXPECT_EQ(touched[held.BulletCollider.Get()], touched[written.BulletCollider.Get()]);
        touching += static_cast<int>(!touched[held.BulletCollider.Get()].empty());
        manager->ClearBullet();
        Step(2);
    }
    engine::Physics::WatchContacts(nullptr);
    EXPECT_GT(touching, 4);
}

TEST_F(Bullets, AShotHitsWhereItFliesAfterTheRowsAroundItHaveGrownOrClosedUp) {
    // Fired first, its row moves as the rows grow; fired last, as they close up once the others are gone.
    for (bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst ? "fired first" : "fired last");
        auto& target = Dummy(Side::Enemy, {0, 800});
        if (isFirst) Fire(kPellet, {0, -800});
        // They soon leave the field above.
        for (int i = 0; i < 20; ++i) Fire(kPellet, {-300.0f + 30.0f * static_cast<float>(i), 1440.0f});
        if (!isFirst) Fire(kPellet, {0, -800});
        Wait(3.0f);
        EXPECT_EQ(Lost(target), 1.0f);
        EXPECT_THAT(manager->Bullets, IsEmpty());
        Remove(target);
    }
}

TEST_F(Bullets, AHookOnAClassHearsEachHandOutOfItsShotsMadeBeforeItWasConnectedAndNoOther) {
    auto& homing = Fire<AutoTargetBullet>(kWingedStar);
    auto& pellet = Fire(kPellet);
    manager->ClearBullet();
    Step();

    std::vector<const BulletBase*> heard;
    manager->OnCreateBullet[typeid(AutoTargetBullet)].Connect(
        *manager, [&heard](BulletBase& bullet) { heard.push_back(&bullet); });
    ASSERT_EQ(&Fire(kPellet), &pellet);
    ASSERT_EQ(&Fire<AutoTargetBullet>(kWingedStar), &homing);
    auto& made = Fire<AutoTargetBullet>(kWingedStar);
    EXPECT_THAT(heard, ElementsAre(&homing, &made));
}

// A homing bullet's quick tests of its bearing decide only what the exact bearing would: whether it is on course (10
// degrees off at most) and whether it has missed (more than 60), for headings and offsets all round, for offsets a
// few floats either side of each limit, about the wrap at straight down, and for a bullet that sits on its target.
TEST(Bearings, TheQuickTestsTellAHomingBulletWhatTheExactBearingWould) {
    using engine::Vec2;
    auto expectSame = [](Vec2 offset, float angle) {
        const float exact = std::abs(MathfUtil::Angle360To180(engine::HeadingAlong(offset)) - angle);
        FlightState state;
        HomingState homing;
        BulletFlights::SetHeading(state, homing, angle);
        for (BulletFlights::BearingLimit limit : {BulletFlights::kOnCourse, BulletFlights::kMissed})
            EXPECT_EQ(BulletFlights::IsOffMore(offset, state.heading, homing.Angle, limit), exact > limit.degrees)
                << offset.x << ", " << offset.y << " from " << angle << " by " << limit.degrees;
        return exact;
    };
    for (int heading = -180; heading <= 180; heading += 3)
        for (int bearing = 0; bearing < 3600; ++bearing)
            expectSame(engine::HeadingToDirection(static_cast<float>(bearing) * 0.1f) * 300.0f,
                       static_cast<float>(heading));

    // Offsets in steps of about a millionth of a degree either side of the one that lies right on each limit,
    // on either side of the heading; across the wrap, the far side of the limit is the whole way round.
    const float edgeHeadings[] = {0.0f, 37.3f, -91.0f, 125.0f, 170.0f, -175.0f, 180.0f, -180.0f};
    for (float heading : edgeHeadings)
        for (float off : {10.0f, -10.0f, 60.0f, -60.0f}) {
            int within = 0;
            int beyond = 0;
            const Vec2 onLimit = engine::HeadingToDirection(heading + off) * 450.0f;
            const Vec2 across(-onLimit.y / 450.0f, onLimit.x / 450.0f);
            for (int step = -2000; step <= 2000; ++step) {
                const float exact = expectSame(onLimit + across * (static_cast<float>(step) * 1e-5f), heading);
                within += exact <= std::abs(off);
                beyond += exact > std::abs(off);
            }
            if (std::abs(heading + off) < 180.0f) {
                EXPECT_GT(within, 0) << heading << " and " << off;
                EXPECT_GT(beyond, 0) << heading << " and " << off;
            }
        }
    // About straight down, where the bearing wraps from -180 to 180, with the heading on either side.
    for (float heading : {180.0f, -180.0f, 175.0f, -175.0f, 125.0f, -125.0f, 0.0f})
        for (float x : {0.0f, -0.0f, 1e-6f, -1e-6f, 1e-3f, -1e-3f, 0.1f, -0.1f})
            for (float y : {-1.0f, -300.0f}) expectSame({x, y}, heading);
    // A bullet on its target, and places that are not numbers.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (Vec2 offset : {Vec2(0.0f), Vec2(-0.0f, 0.0f), Vec2(0.0f, -0.0f), Vec2(-0.0f),
                        Vec2(std::numeric_limits<float>::quiet_NaN(), 5.0f), Vec2(kInfinity, -kInfinity)})
        for (float heading : edgeHeadings) expectSame(offset, heading);
}

}  // namespace
