#pragma once

#include <array>
#include <vector>

#include "engine/data/Record.h"

/// "StageData0.json" to "StageData2.json": a chapter, as columns with one entry for each stage.
struct StageData {
    std::vector<int> StageCode;
    /// Its row of `EnemyPatternGroup`.
    std::vector<int> StageEnemyPattern;
    /// Negative for none.
    std::vector<int> StageBoss;
    /// In percent.
    std::vector<float> StageFactor;
    std::vector<int> StageExp;

    /// How many stages have an entry in every column that is read.
    int Count() const;

    ENGINE_RECORD(StageCode, StageEnemyPattern, StageBoss, StageFactor, StageExp)
};

/// One of the six enemy groups of a stage.
struct StageWave {
    /// Negative for an empty slot.
    int groupCode = -1;
    /// Seconds between its enemies.
    float intervalTime = 0.0f;
    int movePattern = 0;
    /// Its formation; negative for none.
    int locationPattern = -1;
    /// Seconds after the stage was set up.
    float spawnTime = 0.0f;
};

/// "EnemyPatternGroup.json": the waves of all chapters, as five columns for each of the six slots.
struct EnemyPatternGroup {
    static constexpr int kSlotCount = 6;
    using Row = std::array<StageWave, kSlotCount>;

    std::vector<int> EnemyPatternGroupCode;
    std::vector<int> EnemyGroup0, EnemyGroup1, EnemyGroup2, EnemyGroup3, EnemyGroup4, EnemyGroup5;
    std::vector<float> IntervalTime0, IntervalTime1, IntervalTime2, IntervalTime3, IntervalTime4, IntervalTime5;
    std::vector<int> MovePattern0, MovePattern1, MovePattern2, MovePattern3, MovePattern4, MovePattern5;
    std::vector<int> LocationPattern0, LocationPattern1, LocationPattern2, LocationPattern3, LocationPattern4,
        LocationPattern5;
    std::vector<float> SpawnTime0, SpawnTime1, SpawnTime2, SpawnTime3, SpawnTime4, SpawnTime5;

    /// A slot is empty when one of its columns does not reach that row.
    Row Waves(int row) const;

    ENGINE_RECORD(EnemyPatternGroupCode, EnemyGroup0, IntervalTime0, MovePattern0, LocationPattern0, SpawnTime0,
                  EnemyGroup1, IntervalTime1, MovePattern1, LocationPattern1, SpawnTime1, EnemyGroup2, IntervalTime2,
                  MovePattern2, LocationPattern2, SpawnTime2, EnemyGroup3, IntervalTime3, MovePattern3,
                  LocationPattern3, SpawnTime3, EnemyGroup4, IntervalTime4, MovePattern4, LocationPattern4, SpawnTime4,
                  EnemyGroup5, IntervalTime5, MovePattern5, LocationPattern5, SpawnTime5)
};
