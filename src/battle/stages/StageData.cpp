/*
 * Turns column tables into stages and waves, treating a row as usable only where the columns it
 * needs all reach it.
 */
#include "battle/stages/StageData.h"

#include <algorithm>

int StageData::Count() const {
    // Columns of 30, 30, 29 and 30 entries give 29 stages; the length of `StageCode` has no say.
    return static_cast<int>(
        std::min({StageEnemyPattern.size(), StageBoss.size(), StageFactor.size(), StageExp.size()}));
}

EnemyPatternGroup::Row EnemyPatternGroup::Waves(int row) const {
    auto wave = [at = static_cast<std::size_t>(row)](const auto&... columns) {
        // The columns fill `StageWave` by position, so they must be passed in the order of its
        // fields. A negative row becomes a huge index and gives an empty slot.
        return (... && (at < columns.size())) ? StageWave{columns[at]...} : StageWave();
    };
    return {wave(EnemyGroup0, IntervalTime0, MovePattern0, LocationPattern0, SpawnTime0),
            wave(EnemyGroup1, IntervalTime1, MovePattern1, LocationPattern1, SpawnTime1),
            wave(EnemyGroup2, IntervalTime2, MovePattern2, LocationPattern2, SpawnTime2),
            wave(EnemyGroup3, IntervalTime3, MovePattern3, LocationPattern3, SpawnTime3),
            wave(EnemyGroup4, IntervalTime4, MovePattern4, LocationPattern4, SpawnTime4),
            wave(EnemyGroup5, IntervalTime5, MovePattern5, LocationPattern5, SpawnTime5)};
}
