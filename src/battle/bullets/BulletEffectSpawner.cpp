/*
 * Keeps pools of particles by bullet index and puts their effects in place. A death plays one
 * particle and may arm it as a damage area. A laser rents two effects, which hang below its node
 * and are placed anew in every frame of its shot. `Init` fills the three maps, and an index that a
 * map lacks gets no effect from it.
 */
#include "battle/bullets/BulletEffectSpawner.h"

#include "battle/bullets/LaserBullet.h"
#include "battle/damage/DamagedCollider.h"
#include "battle/effects/EffectLoader.h"

using namespace engine;

namespace {

constexpr int kFirstHostileBullet = 20000;
constexpr int kLastHostileBullet = 20009;
constexpr int kFighterLaser = 9;
// Also the last index of the hostile range, so this laser has a die particle besides its two laser
// effects, while index 9 has none.
constexpr int kHostileLaser = 20009;

BulletEffectSpawner::Names DieParticleNames() {
    BulletEffectSpawner::Names names = {
        {30000, "BigHeartExplosion"}, {1, "EffectGas"},        {2, "0330Attack002"},
        {3, "WhiteExplosion"},        {4, "NuclearExplosion"}, {5, "OrangeExplosion"},
        {6, "GreenAttack"},           {7, "10starMissile"},    {8, "BulletHeartExplosion"},
    };
    // The end is included: ten indices, 20000 to 20009, share one particle name but have a pool
    // each.
    for (int index = kFirstHostileBullet; index <= kLastHostileBullet; ++index) names.emplace_back(index, "die");
    return names;
}

/// Hidden until its first frame has put it in place; empty when the index has no such effect.
Handle<ParticleSystem> RentLaserEffect(BulletEffectSpawner::Pools& pools, const LaserBullet& laser) {
    const auto pool = pools.find(laser.BulletIndex);
    Handle<ParticleSystem> effect = pool == pools.end() ? nullptr : pool->second.Rent();
    if (!effect) return {};
    effect->Node().SetActive(false);
    effect->Node().SetParent(&laser.Node());
    // Hidden as well as stopped, or it would start again with the laser's next shot and never end.
    laser.OnBulletKill.Connect(laser.Shot(), [effect] {
        effect->Stop();
        effect->Clear();
        effect->Node().SetActive(false);
    });
    return effect;
}

void ShowLaserEffect(const Handle<ParticleSystem>& effect, bool isShown, Vec2 position, float angle) {
    if (!effect) return;
    effect->Node().SetPosition(position);
    effect->Node().SetAngle(angle);
    // Shown last, so that it does not appear where an earlier frame or shot left it.
    effect->Node().SetActive(isShown);
}

}  // namespace

void BulletEffectSpawner::Init() {
    SetParticleToDictionary(DieParticleNames(), _bulletDieParticlePools);
    SetParticleToDictionary({{kFighterLaser, "Charging"}, {kHostileLaser, "HostileCharging"}}, _laserStartEffectPools);
    SetParticleToDictionary({{kFighterLaser, "Spark"}, {kHostileLaser, "HostileSpark"}}, _laserEndEffectPools);
}

void BulletEffectSpawner::SetParticleToDictionary(const Names& names, Pools& particles) {
    // An index that is already in the map keeps its first pool.
    for (const auto& [index, name] : names)
        particles.try_emplace(index, Node(), EffectLoader::GetInstance()->GetParticle(name));
}

void BulletEffectSpawner::PlayDieParticle(const BulletBase& bullet) {
    const auto pool = _bulletDieParticlePools.find(bullet.BulletIndex);
    if (pool == _bulletDieParticlePools.end()) return;
    Handle<ParticleSystem> particle = pool->second.PlayAt(bullet.DiePosition());
    if (!particle || !bullet.IsDieDamaged) return;

    auto area = particle->Node().Get<Tovren::Object::DamagedCollider>();
    // The particle is already playing by now; without the component it merely hurts nothing.
    if (!area) return LogError("particle damaged collider is null{}", particle->Node().Name());
    // Written at each play, as a pooled particle may still carry the side and damage of an earlier
    // bullet.
    area->DamagedObjectType = bullet.FireData.DamagedObjectType;
    area->Damage = bullet.FireData.Damage;
    area->IsDamaged = true;
}

void BulletEffectSpawner::PlayLaserEffect(BulletBase& bullet) {
    // A bullet that is no laser makes this cast throw `std::bad_cast`.
    auto& laser = dynamic_cast<LaserBullet&>(bullet);
    Handle<ParticleSystem> startEffect = RentLaserEffect(_laserStartEffectPools, laser);
    Handle<ParticleSystem> endEffect = RentLaserEffect(_laserEndEffectPools, laser);
    // The shot that owns this callback is a member of the laser, so the captured reference does
    // not outlive it.
    EveryFrame(laser.Shot(), [&laser, startEffect, endEffect] {
        const float bearing = HeadingTo(laser.GetStartPosition(), laser.EndPosition());
        ShowLaserEffect(startEffect, laser.IsStartLaser, laser.GetStartPosition(), bearing);
        // Turned to face back along the beam: a bearing of 30 gives -150. It shows only while
        // `IsDamaged` is set, whereas the start effect follows `IsStartLaser`.
        ShowLaserEffect(endEffect, laser.FireData.IsDamaged, laser.EndPosition(), bearing - 180.0f);
    });
}
