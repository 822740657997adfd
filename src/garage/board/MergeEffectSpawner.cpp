/*
 * Holds one particle pool for each kind of merge effect. `Init` has to fill the map before
 * `SpawnMergeEffect` looks a pool up in it.
 */
#include "garage/board/MergeEffectSpawner.h"

void MergeEffectSpawner::Init() {
    _mergeEffectPools.TryAdd(MergeEffectType::Create, Node(), _createMergeEffect);
    _mergeEffectPools.TryAdd(MergeEffectType::Merge, Node(), _successMergeEffect);
}

void MergeEffectSpawner::SpawnMergeEffect(MergeEffectType mergeType, engine::Vec2 position) {
    _mergeEffectPools.At(mergeType).PlayAt(position);
}
