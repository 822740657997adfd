#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/records/CostData.h"
#include "foundation/records/StarType.h"

/// A kind of furniture: a row of "HomeObjectData.json".
struct HomeObjectData {
    /// A placed piece of this type sets the ship's theme.
    static constexpr int kThemeType = 9;
    /// In both coordinates, it marks a ship that has no room for the piece.
    static constexpr float kNoPlace = 999.0f;

    int index = 0;
    /// A ship carries one piece of each type at most.
    int type = 0;
    int themeCode = 0;
    int objGrade = 0;
    /// The name of its picture.
    std::string name;
    std::string interiorName;
    std::string interiorDescription;
    float largeShipX = 0.0f;
    float largeShipY = 0.0f;
    float middleShipX = 0.0f;
    float middleShipY = 0.0f;
    float smallShipX = 0.0f;
    float smallShipY = 0.0f;
    int objectLayer = 0;
    /// What an animal does at the piece.
    int actingCode = 0;
    /// The `AbilityType` codes that its ability is rolled from; the maximum is excluded.
    int abilityCodeMin = 0;
    int abilityCodeMax = 0;
    /// The key of the `AbilityRateData` rows that the rolled value is drawn from.
    int abilityValueRate = 0;
    float abilityVariable = 0.0f;
    CostType costType = CostType::Gold;
    int costDefault = 0;
    int costVariable = 0;
    int maxLevel = 0;

    /// Where it stands on a ship of that size.
    engine::Vec2 PositionOn(AirplaneType ship) const {
        switch (ship) {
            case AirplaneType::Small: return {smallShipX, smallShipY};
            case AirplaneType::Middle: return {middleShipX, middleShipY};
            default: return {largeShipX, largeShipY};
        }
    }

    /// Whether it can be placed on a ship of that size.
    bool IsBatch(AirplaneType ship = AirplaneType::Small) const {
        engine::Vec2 position = PositionOn(ship);
        return position.x < kNoPlace || position.y < kNoPlace;
    }

    StarInfo GetStarInfo() const { return {StarType::Purple, objGrade + 1}; }

    ENGINE_RECORD(index, type, themeCode, objGrade, name, interiorName, interiorDescription, largeShipX, largeShipY,
                  middleShipX, middleShipY, smallShipX, smallShipY, objectLayer, actingCode, abilityCodeMin,
                  abilityCodeMax, abilityValueRate, abilityVariable, costType, costDefault, costVariable, maxLevel)
};
