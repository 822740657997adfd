#include "battle/bullets/BulletHandler.h"

#include <cmath>

#include "battle/bosses/Boss.h"
#include "battle/bullets/AutoTargetBullet.h"
#include "battle/bullets/TargetLaserBullet.h"
#include "battle/enemies/Enemy.h"

using namespace engine;
using Side = Tovren::Object::DamagedObjectType;

namespace {

constexpr float kFirstSightAngle = 60.0f;
constexpr float kLaterSightAngle = 30.0f;
constexpr float kLaserRetrySeconds = 0.1f;
/// How much wider than the sight the quick test below looks, far more than the rounding of either test.
constexpr float kSightMargin = 1.0f;

Side TargetSideOf(const BulletBase& bullet) {
    return bullet.FireData.DamagedObjectType == Side::Enemy ? Side::Enemy : Side::Airplane;
}

/// Whether `offset` lies further off the unit vector `ahead` than the angle whose cosine is `widest`, without
/// the bearing's library call. In doubles, which neither overflow nor lose an offset however small. An offset
/// of nought is never outside: its bearing is whatever the library gives for it.
bool IsClearlyOutside(Vec2 offset, Vec2 ahead, double widest) {
    const double x = offset.x;
    const double y = offset.y;
    return ahead.x * x + ahead.y * y < widest * std::sqrt(x * x + y * y);
}

}  // namespace

void BulletHandler::InitEvent() {
    BulletManager::Hooks& hooks = _bulletMgr->OnCreateBulletInstance;
    hooks[typeid(AutoTargetBullet)].Connect(*this, &BulletHandler::CreateAutoTargetBulletInstance);
    hooks[typeid(TargetLaserBullet)].Connect(*this, &BulletHandler::CreateTargetLaserInstance);
}

void BulletHandler::AddEnemyEvent(const Signal<Enemy&, float, int>& onAttack) {
    onAttack.Connect(*this, [this](Enemy& enemy, float /*angle*/, int index) {
        const Vec2 position = enemy.Node().Position();
        const float aim = Priority.GetNearObjectAngle(Side::Airplane, position);
        FireHostileShot(index, enemy.EnemyCharacteristic.Damage, position, aim);
    });
}

void BulletHandler::AddBossEvent(const Signal<Boss&, float, int>& onFire) {
    onFire.Connect(*this, [this](Boss& boss, float angle, int index) {
        FireHostileShot(index, boss.Data().BossDamage, boss.Node().Position(), angle);
    });
}

void BulletHandler::AddAttackEvent(const Signal<int, float, Node&, float>& onAttack) {
    onAttack.Connect(*this, [this](int index, float damage, Node& muzzle, float angle) {
        if (auto bullet = LoadAtMuzzle(index, damage, muzzle, angle)) bullet->ResetBullet();
    });
}

void BulletHandler::FireHostileShot(int index, float damage, Vec2 position, float angle) {
    if (auto bullet = Load(index, Side::Enemy, _stageFactor / 100.0f * damage, position, angle)) bullet->ResetBullet();
}

void BulletHandler::FireFighterShot(IFighter& fighter, HealthComponent& health, Node& muzzle, float angle) {
    Handle<BulletBase> bullet = LoadAtMuzzle(fighter.ShotBulletIndex(), fighter.ShotDamage(), muzzle, angle);
    if (!bullet) return;
    if (fighter.AttackType() == PlayerAttackType::Target) {
        auto& laser = dynamic_cast<TargetLaserBullet&>(*bullet);
        laser.SetStartTransform(muzzle);
        laser.Shooter = health;
        // The health component owns this because it lives exactly as long as the fighter.
        auto death = laser.LifeComp->OnChangeLife.Events().Where([](bool isLife) { return !isLife; }).First();
        death.Connect(health, [&fighter] { fighter.SetUpdateAttack(true); });
        // A fighter that is merged away takes its beam with it.
        muzzle.OnActiveChanged.Connect(laser.Shot(), [&laser] { laser.EndLife(); });
    }
    bullet->ResetBullet();
}

Handle<BulletBase> BulletHandler::Load(int index, Side side, float damage, Vec2 position, float angle) {
    Handle<BulletBase> bullet = _bulletMgr->CreateBullet(index);
    if (!bullet) return {};
    FireData& data = bullet->FireData;
    data.Damage = damage;
    data.StartPosition = position;
    data.FireObjectType = side;
    data.DamagedObjectType = side == Side::Enemy ? Side::Airplane : Side::Enemy;
    data.StartAngle = angle;
    return bullet;
}

Handle<BulletBase> BulletHandler::LoadAtMuzzle(int index, float damage, Node& muzzle, float angle) {
    Handle<BulletBase> bullet = Load(index, Side::Airplane, damage, muzzle.Position(), angle);
    // Most shots fly by themselves, and need not have their class's name compared.
    if (bullet && !bullet->FliesByItself() && bullet->Type == typeid(LaserBullet)) {
        bullet->SetParent(muzzle);
        // Ending moves it back to its pool, where it is safe from being destroyed with the ship.
        muzzle.OnDestroying.Connect(bullet->Shot(), [bullet] { bullet->EndLife(); });
    }
    return bullet;
}

void BulletHandler::CreateAutoTargetBulletInstance(BulletBase& bullet) {
    auto& homing = dynamic_cast<AutoTargetBullet&>(bullet);
    homing.OnTargeting.Connect(*this, [this, &homing] { FindTarget(homing, kFirstSightAngle); });
    homing.OnRetargeting.Connect(*this, [this, &homing] { FindTarget(homing, kLaterSightAngle); });
}

void BulletHandler::CreateTargetLaserInstance(BulletBase& bullet) {
    auto& laser = dynamic_cast<TargetLaserBullet&>(bullet);
    laser.OnFindTarget.Connect(*this, [this, &laser] { FindLaserTarget(laser); });
}

void BulletHandler::FindTarget(AutoTargetBullet& autoTargetBullet, float sightAngle) {
    const auto* entries = Priority.GetObjects(TargetSideOf(autoTargetBullet));
    if (!entries) return;
    if (!autoTargetBullet.IsTargeting()) {
        for (const ObjectPriority::Entry& entry : *entries)
            autoTargetBullet.SetTargetPosition(entry.Object->Node().Position());
        return;
    }
    // A bullet without a target asks in every frame, and most candidates lie far outside its sight: those
    // that lie more than the margin outside it would surely fail the exact test, which is left for the rest.
    const Vec2 from = autoTargetBullet.Node().Position();
    const Vec2 ahead = HeadingToDirection(autoTargetBullet.AngleZ());
    const float widestAngle = sightAngle + kSightMargin;
    const double widest = widestAngle < 90.0f ? std::cos(widestAngle * kRadiansPerDegree) : -HUGE_VAL;
    for (const ObjectPriority::Entry& entry : *entries) {
        Node& candidate = entry.Object->Node();
        const Vec2 point = candidate.Position();
        if (IsClearlyOutside(point - from, ahead, widest)) continue;
        if (autoTargetBullet.AngleOff(point) < sightAngle) return autoTargetBullet.SetTargetTransform(candidate);
    }
}

void BulletHandler::FindLaserTarget(TargetLaserBullet& laser) {
    auto target = Priority.GetObject(TargetSideOf(laser));
    // One that is dying at this very moment may still be listed.
    if (!target || !target->Life->IsLife()) return laser.DelayFindTarget(kLaserRetrySeconds);
    laser.SetTarget(target);
    laser.AttackTarget();
}
