#pragma once

#include <string>

#include "engine/data/Record.h"

/// What an animal in the captain's seat does to the ship: a row of "PilotData.json".
struct PilotData {
    /// Names the big ship's head, wings and rockets. 0 is the default pilot.
    int code = 0;
    /// The big ship's outline, as "#rrggbb".
    std::string hexColor;
    int bulletIndex = 0;
    int animalIndex = 0;

    ENGINE_RECORD(code, hexColor, bulletIndex, animalIndex)
};
