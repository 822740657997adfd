#pragma once

#include "engine/data/Record.h"
#include "foundation/records/CostData.h"

/// One research level of a ship: a row of "Grade1SpaceshipData.json" (the small ship) and its two
/// followers. A ship keeps one of its own, with each value taken from that property's level.
struct AirplaneData {
    /// The level, from 0.
    int index = 0;
    float damage = 0.0f;
    float hp = 0.0f;
    /// Seconds between two shots.
    float attackSpeed = 0.0f;
    /// The price of the step to the next level.
    CostType costType = CostType::Gold;
    int cost = 0;
    float elementDamage = 0.0f;

    void SetData(const AirplaneData& data) { *this = data; }

    ENGINE_RECORD(index, damage, hp, attackSpeed, costType, cost, elementDamage)
};
