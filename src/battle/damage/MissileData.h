#pragma once

#include <string>

#include "engine/data/Record.h"

/// A row of "MissileData.json".
struct MissileData {
    /// The bullet index.
    int Code = 0;
    /// Units for each sixtieth of a second.
    float Speed = 0.0f;
    /// The bullet's template, or "-1" when the index has none.
    std::string Name;

    ENGINE_RECORD(Code, Speed, Name)
};
