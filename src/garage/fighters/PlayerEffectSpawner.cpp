/*
 * Keeps one pool of the same flash for each bullet index from 0 to 9, and plays it at the given
 * position.
 */
#include "garage/fighters/PlayerEffectSpawner.h"

#include "battle/effects/EffectLoader.h"

namespace {

constexpr int kFighterBulletCount = 10;

}  // namespace

void PlayerEffectSpawner::InitPlayerEffectSpawner() {
    const engine::Template flash = EffectLoader::GetInstance()->GetParticle("MissileStart");
    for (int bullet = 0; bullet < kFighterBulletCount; ++bullet)
        _mergeMuzzleParticlePools.TryAdd(bullet, Node(), flash);
}

void PlayerEffectSpawner::RentFireEffect(int bulletIndex, engine::Vec2 position) {
    // Another index finds no pool and shows nothing.
    if (ParticlePooling* pool = _mergeMuzzleParticlePools.Find(bulletIndex)) pool->PlayAt(position);
}
