#pragma once

#include "battle/enemies/AttackPattern.h"
#include "engine/core/OrderedMap.h"

/// The table of attack patterns, shared by enemies and bosses.
class AttackPatternDataLoader {
public:
    void LoadGameAttackPatternData();
    /// Logs an unknown code and gives null.
    const AttackPattern* GetPattern(int attackCode) const;

private:
    engine::OrderedMap<int, AttackPattern> _attackPatterns;
};
