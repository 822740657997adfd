#pragma once

#include "engine/data/Record.h"

/// A row of "AttackPattern.json": one fan of shots. Only bosses keep its angles; enemies take aim.
struct AttackPattern {
    int attackCode = 0;
    int amount = 0;
    int startAngle = 0;
    /// Degrees from one shot to the next.
    int angleRate = 0;
    /// Whole seconds from one shot to the next; at 0 there is one in every frame.
    int angleTime = 0;
    int missileCode = 0;

    ENGINE_RECORD(attackCode, amount, startAngle, angleRate, angleTime, missileCode)
};
