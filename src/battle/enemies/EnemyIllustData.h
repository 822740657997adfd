#pragma once

#include <vector>

#include "engine/data/Record.h"

/// The enemies and bosses that the collection book shows as beaten. Callers avoid repeats.
struct EnemyIllustData {
    std::vector<int> EnemyIndexs;
    std::vector<int> BossIndexs;

    void AddEnemyIndex(int index) { EnemyIndexs.push_back(index); }
    void AddBossIndex(int index) { BossIndexs.push_back(index); }

    ENGINE_RECORD(EnemyIndexs, BossIndexs)
};
