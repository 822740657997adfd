#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/bullets/BulletBase.h"
#include "battle/effects/ParticlePooling.h"

/// Plays the effects that belong to bullets, chosen by bullet index: the particle where one dies,
/// and the glow and the sparks at the two ends of a target laser.
class BulletEffectSpawner : public engine::Component {
public:
    using Names = std::vector<std::pair<int, std::string>>;
    using Pools = std::map<int, ParticlePooling>;

    /// After `EffectLoader::Init`.
    void Init();
    void SetParticleToDictionary(const Names& names, Pools& particles);

    /// With `IsDieDamaged`, the particle hurts every opponent that it touches while it plays.
    void PlayDieParticle(const BulletBase& bullet);
    /// For a laser that has just been handed out. The effects last as long as its shot.
    void PlayLaserEffect(BulletBase& bullet);

private:
    Pools _bulletDieParticlePools;
    Pools _laserStartEffectPools;
    Pools _laserEndEffectPools;
};
