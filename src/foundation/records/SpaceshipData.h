#pragma once

#include <string>

#include "engine/data/Record.h"

/// What a ship size has room for: a row of "SpaceshipData.json".
struct SpaceshipData {
    /// The number of its `AirplaneType`.
    int index = 0;
    /// The highest grade of furniture that it takes.
    int shipGrade = 0;
    int crewSeat = 0;
    int ship_objGrade = 0;
    /// How many pieces of furniture it carries.
    int ship_objCount = 0;
    /// The number of element tubes.
    int element = 0;
    int upgradeTable = 0;
    std::string shipName;

    ENGINE_RECORD(index, shipGrade, crewSeat, ship_objGrade, ship_objCount, element, upgradeTable, shipName)
};
