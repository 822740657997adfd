#pragma once

#include "battle/effects/ParticlePooling.h"
#include "engine/Core.h"

enum class MergeEffectType { Create, Merge };

/// Plays the bursts that mark a fresh fighter and a merge.
class MergeEffectSpawner : public engine::Component {
public:
    void Init();
    void SpawnMergeEffect(MergeEffectType mergeType, engine::Vec2 position);

private:
    engine::Template _createMergeEffect;
    engine::Template _successMergeEffect;
    engine::OrderedMap<MergeEffectType, ParticlePooling> _mergeEffectPools;

    ENGINE_FIELDS(Component, _createMergeEffect, _successMergeEffect)
};
