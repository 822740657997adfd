#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/records/CostData.h"

/// A ship part and the quest that earns it: a row of "PartsShopData.json".
struct PartsShopData {
    /// The step × 100 + the slot.
    int partsNum = 0;
    /// The slot, from 0 to 4.
    int parts = 0;
    std::string partsName;
    CostType costType = CostType::Gold;
    int partsPrice = 0;
    int partsQuest = 0;
    int questCode = 0;
    int questValue = 0;
    /// The `BuffData` row that it grants.
    int partsGetBuff = 0;
    std::string buffDescription;
    std::string questDescription;

    ENGINE_RECORD(partsNum, parts, partsName, costType, partsPrice, partsQuest, questCode, questValue, partsGetBuff,
                  buffDescription, questDescription)
};
