#pragma once

#include <vector>

#include "engine/data/Record.h"

/// The board as it is saved: the place and the grade of each fighter, in parallel lists.
struct MergePositionData {
    std::vector<engine::Vec2> MergePositions;
    std::vector<int> MergeIndex;

    /// Cuts the position towards zero.
    void AddMerge(engine::Vec2 pos, int mergeIndex) {
        MergePositions.emplace_back(engine::ToInt(pos.x), engine::ToInt(pos.y));
        MergeIndex.push_back(mergeIndex);
    }

    void Clear() {
        MergePositions.clear();
        MergeIndex.clear();
    }

    ENGINE_RECORD(MergePositions, MergeIndex)
};
