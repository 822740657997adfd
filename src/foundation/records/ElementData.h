#pragma once

#include <string>

#include "engine/data/Record.h"

/// A kind of ammunition for the ship's tubes: a row of "ElementData.json".
struct ElementData {
    /// In decimal it is also the name of its picture and of its template.
    int index = 0;
    int property = 0;
    int grade = 0;
    int missileIndex = 0;
    std::string name;
    std::string description;
    /// Seconds between two shots.
    float attackSpeed = 0.0f;
    /// In percent of the ship's element damage.
    float damageScale = 0.0f;
    int bulletRequire = 0;
    int getMin = 0;
    int getMax = 0;

    ENGINE_RECORD(index, property, grade, missileIndex, name, description, attackSpeed, damageScale, bulletRequire,
                  getMin, getMax)
};
