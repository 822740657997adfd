#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "foundation/records/AbilityType.h"
#include "foundation/records/HomeObjectData.h"

/// The rows of "HomeObjectData.json" by their index.
using HomeObjectTable = engine::OrderedMap<int, HomeObjectData>;

/// The furniture that the player owns, as lists of equal length. An entry is known by its position,
/// which changes when combining removes one before it.
struct HomeObjectInventoryData {
    static constexpr int kNoShip = -1;

    /// Keys of the furniture table.
    std::vector<int> HomeObjectIndex;
    std::vector<::AbilityType> AbilityType;
    /// In percent, at level 0.
    std::vector<float> AbilityValue;
    std::vector<bool> IsBatch;
    /// The size of the ship that it stands on, or `kNoShip`.
    std::vector<int> BatchAirplane;
    std::vector<int> Level;

    /// The usable entries of a stored text. A damaged text is logged and copied aside.
    static HomeObjectInventoryData FromStoredText(const std::string& text, const HomeObjectTable& table);
    std::string ToStoredText() const;

    int Count() const { return static_cast<int>(HomeObjectIndex.size()); }
    void Add(int index, ::AbilityType type, float value, int ship = kNoShip, int level = 0);
    void Remove(int position);

    /// `kNoShip` takes it off its ship.
    void Place(int position, int ship);
    bool StandsOn(int position, int ship) const { return IsBatch.at(position) && BatchAirplane.at(position) == ship; }

    ENGINE_RECORD(HomeObjectIndex, AbilityType, AbilityValue, IsBatch, BatchAirplane, Level)
};
