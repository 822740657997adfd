#pragma once

#include <optional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/records/AnimalData.h"

using AnimalTable = engine::OrderedMap<int, AnimalData>;

/// A seat of one of the ships. It is stored as one number, its `Code`.
struct CrewSeat {
    static constexpr int kCount = 8;
    static constexpr int kCaptain = 0;
    /// The code of an animal that is not seated.
    static constexpr int kNone = -1;
    static constexpr int kCodesPerShip = 100;

    AirplaneType ship = AirplaneType::Small;
    int number = 0;

    int Code() const { return number + kCodesPerShip * static_cast<int>(ship); }
    static bool IsCode(int code) {
        return code >= 0 && code / kCodesPerShip < kAirplaneTypeCount && code % kCodesPerShip < kCount;
    }
};

/// The animals that the player owns, as parallel lists. An animal's position in them is its
/// inventory index, so removing one renumbers all after it. The manager and the screens share one.
struct AnimalInventoryData {
    /// Each animal's row of the table.
    std::vector<int> Indexs;
    /// The ability that it adds while seated, and that ability's value at level 0.
    std::vector<AbilityType> Passives;
    std::vector<float> AbilityValues;
    std::vector<int> Levels;
    /// The code of its `CrewSeat`.
    std::vector<int> BatchIndex;

    int Count() const { return static_cast<int>(Indexs.size()); }
    void AddAnimal(int animalIndex, AbilityType abilityCode, float abilityValue, int level, int batchIndex);
    void RemoveAnimal(int index);

    /// On any ship.
    bool IsSeated(int index) const { return BatchIndex.at(index) >= 0; }
    /// The number of the animal's seat, if that is on this ship.
    std::optional<int> SeatOn(AirplaneType ship, int index) const;
    /// The inventory index of the animal that sits there.
    std::optional<int> Occupant(CrewSeat seat) const;

    ENGINE_RECORD(Indexs, Passives, AbilityValues, Levels, BatchIndex)
};
