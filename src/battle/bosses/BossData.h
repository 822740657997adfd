#pragma once

#include <string>

#include "engine/data/Record.h"

/// A row of "BossData.json". The stage factor scales its damage and gold, but not its hit points.
struct BossData {
    int Index = 0;
    float BossDamage = 0.0f;
    float BossHp = 0.0f;
    int BossPattern = 0;
    int BossGold = 0;
    /// Its chapter in the collection book, which leaves it out when this is negative.
    int stageCategories = 0;

    ENGINE_RECORD(Index, BossDamage, BossHp, BossPattern, BossGold, stageCategories)
};

/// A row of "BossPattern.json": the two states of a boss.
struct BossPattern {
    int BossPatternCode = 0;
    int BossNormalState = 0;
    /// The percentage of its hit points at or below which it enters `BossState0`.
    int BossStateChange0 = 0;
    int BossState0 = 0;

    ENGINE_RECORD(BossPatternCode, BossNormalState, BossStateChange0, BossState0)
};

/// A row of "BossStateData.json". The attacks and the template count only in a boss's first state.
struct BossStateData {
    int BossStateCode = 0;
    int StateGroupKey = 0;
    int BossProperty = 0;
    /// Seconds between two fans.
    float BossAttackSpeed = 0.0f;
    int BossAttackType0 = 0;
    int BossAttackType1 = 0;
    int BossMovementPattern = 0;
    /// Its template.
    std::string BossName;

    ENGINE_RECORD(BossStateCode, StateGroupKey, BossProperty, BossAttackSpeed, BossAttackType0, BossAttackType1,
                  BossMovementPattern, BossName)
};
