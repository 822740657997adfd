#pragma once

#include <list>
#include <typeindex>
#include <unordered_map>

#include "battle/bullets/BulletEffectSpawner.h"
#include "battle/bullets/BulletPool.h"
#include "battle/damage/MissileData.h"

/// Keeps a pool for each bullet index, hands bullets out and lists those in flight.
/// Pools fill on demand and never shrink.
class BulletManager : public engine::Component {
public:
    /// By a bullet's exact class: a hook on `LaserBullet` does not hear of a `TargetLaserBullet`. A class's
    /// entry, once made, stays, as each instance keeps its own.
    using Hooks = std::unordered_map<std::type_index, engine::Signal<BulletBase&>>;

    /// Once for each instance, when it has been made.
    Hooks OnCreateBulletInstance;
    /// Each time one is handed out, before its `FireData` is filled in.
    Hooks OnCreateBullet;
    /// The most recently handed out first.
    std::list<engine::Handle<BulletBase>> Bullets;

    /// After the game data and the effects have been loaded.
    engine::Task<> LoadBulletAsset();
    /// A bullet with its table's speed, for the caller to fill in and reset. Empty, and logged,
    /// when the index has none.
    engine::Handle<BulletBase> CreateBullet(int index);
    /// Lets every bullet in flight die.
    void ClearBullet();

    void CreateBulletInstance(int bulletIdx, BulletBase& bullet);
    void CreateLaserBullet(BulletBase& bullet);

private:
    friend class BulletBase;

    void CreateChildBullet(const BulletBase& parent, int index, float angle);
    /// What a bullet's death and its being taken off do here, called by the bullet.
    void PlayDeath(BulletBase& bullet);
    void Unlist(BulletBase& bullet);

    engine::Handle<BulletEffectSpawner> _effectSpawner;
    /// Added once the scene is built, so that it comes after the movements in the frame's updates.
    engine::Handle<BulletFlights> _flights;
    std::unordered_map<int, BulletPool> _bulletPools;
};
