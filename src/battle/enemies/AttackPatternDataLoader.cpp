/*
 * Loads the attack patterns into a map keyed by `attackCode`; load before looking up, as
 * `GetPattern` finds nothing in an empty map.
 */
#include "battle/enemies/AttackPatternDataLoader.h"

#include "foundation/data/GameDataManager.h"

void AttackPatternDataLoader::LoadGameAttackPatternData() {
    _attackPatterns =
        GameDataManager::GetInstance()->GetTableKeepingLast("AttackPattern.json", &AttackPattern::attackCode);
}

const AttackPattern* AttackPatternDataLoader::GetPattern(int attackCode) const {
    const AttackPattern* pattern = _attackPatterns.Find(attackCode);
    if (!pattern) engine::LogError("Not found attack code");
    return pattern;
}
