#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Record.h"

/// The ship parts that the player owns.
struct PartsInventoryData {
    /// In the order they were obtained.
    std::vector<int> PartNumList;

    void AddPartsNum(int num) {
        if (std::ranges::count(PartNumList, num) > 0) return engine::LogError("exist parts number : {}", num);
        PartNumList.push_back(num);
    }

    ENGINE_RECORD(PartNumList)
};
