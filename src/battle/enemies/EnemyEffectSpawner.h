#pragma once

#include "battle/effects/ParticlePooling.h"
#include "battle/enemies/Enemy.h"

/// The coins that burst from a destroyed enemy.
class EnemyEffectSpawner : public engine::Component {
public:
    enum class EnemyState { Die };

    /// Once the effects are loaded.
    void InitEnemyEffectSpawner();
    void RentDieEffect(const Enemy& enemy);

private:
    static constexpr float kDieEffectScale = 0.5f;

    engine::OrderedMap<EnemyState, ParticlePooling> _enemyParticleEffects;
};
