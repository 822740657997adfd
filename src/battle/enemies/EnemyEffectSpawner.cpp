/*
 * Plays a pooled coin burst where an enemy died; `InitEnemyEffectSpawner` must have added the pool
 * before `RentDieEffect` looks it up.
 */
#include "battle/enemies/EnemyEffectSpawner.h"

#include "battle/effects/EffectLoader.h"

void EnemyEffectSpawner::InitEnemyEffectSpawner() {
    _enemyParticleEffects.TryAdd(EnemyState::Die, Node(), EffectLoader::GetInstance()->GetParticle("coin"));
}

void EnemyEffectSpawner::RentDieEffect(const Enemy& enemy) {
    if (auto coins = _enemyParticleEffects.At(EnemyState::Die).PlayAt(enemy.Node().Position()))
        coins->Node().SetLocalScale(kDieEffectScale);
}
