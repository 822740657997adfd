#pragma once

#include <concepts>

#include "battle/bullets/BulletManager.h"
#include "battle/bullets/IFighter.h"
#include "battle/damage/ObjectPriority.h"

class AutoTargetBullet;
class Boss;
class Enemy;
class TargetLaserBullet;

/// Turns everyone's fire events into bullets, and finds targets for those that need one.
class BulletHandler : public engine::Lifetime {
public:
    explicit BulletHandler(BulletManager& bulletMgr) : _bulletMgr(bulletMgr) {}

    /// The live targets of both sides, for the owner to fill.
    ObjectPriority Priority;

    /// In percent. It scales the damage of enemies' and bosses' shots as they are fired.
    float StageFactor() const { return _stageFactor; }
    void SetStageFactor(float stageFactor) { _stageFactor = stageFactor; }

    /// Once, before the first shot.
    void InitEvent();

    /// The enemy, an angle and a bullet index. Enemies ignore the angle and aim at whoever is nearest.
    void AddEnemyEvent(const engine::Signal<Enemy&, float, int>& onAttack);
    /// The boss, an angle and a bullet index.
    void AddBossEvent(const engine::Signal<Boss&, float, int>& onFire);
    /// The ship's: a bullet index, the damage, the muzzle and an angle.
    void AddAttackEvent(const engine::Signal<int, float, engine::Node&, float>& onAttack);

    /// The fighter, its muzzle and an angle.
    template <std::derived_from<IFighter> Fighter>
    void AddPlayerEvent(const engine::Signal<Fighter&, engine::Node&, float>& onFire) {
        onFire.Connect(*this, [this](Fighter& fighter, engine::Node& muzzle, float angle) {
            FireFighterShot(fighter, *fighter.Health, muzzle, angle);
        });
    }

    void CreateAutoTargetBulletInstance(BulletBase& bullet);
    void CreateTargetLaserInstance(BulletBase& bullet);
    /// Gives the bullet the first target that lies less than `sightAngle` degrees off its heading.
    void FindTarget(AutoTargetBullet& autoTargetBullet, float sightAngle);

private:
    /// Filled in but not yet reset; empty when the index has no bullet.
    engine::Handle<BulletBase> Load(int index, Tovren::Object::DamagedObjectType side, float damage,
                                    engine::Vec2 position, float angle);
    engine::Handle<BulletBase> LoadAtMuzzle(int index, float damage, engine::Node& muzzle, float angle);
    void FireHostileShot(int index, float damage, engine::Vec2 position, float angle);
    void FireFighterShot(IFighter& fighter, HealthComponent& health, engine::Node& muzzle, float angle);
    void FindLaserTarget(TargetLaserBullet& laser);

    engine::Handle<BulletManager> _bulletMgr;
    float _stageFactor = 0.0f;
};
