#pragma once

#include "battle/effects/ParticlePooling.h"
#include "engine/Core.h"

class Player;

/// Plays the flashes at the fighters' guns.
class PlayerEffectSpawner : public engine::Component {
public:
    /// After the effects are loaded.
    void InitPlayerEffectSpawner();
    /// Only the fighters' own bullets have a flash.
    void RentFireEffect(int bulletIndex, engine::Vec2 position);
    /// A fighter dies without an effect: it only fades.
    void RentDieEffect(const Player& /*player*/) {}

private:
    engine::OrderedMap<int, ParticlePooling> _mergeMuzzleParticlePools;
};
