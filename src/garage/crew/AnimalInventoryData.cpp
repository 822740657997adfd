/*
 * Keeps the parallel lists of owned animals in step and translates between seat codes, seat
 * numbers and inventory indexes.
 */
#include "garage/crew/AnimalInventoryData.h"

#include <algorithm>

void AnimalInventoryData::AddAnimal(int animalIndex, AbilityType abilityCode, float abilityValue, int level,
                                    int batchIndex) {
    Indexs.push_back(animalIndex);
    Passives.push_back(abilityCode);
    AbilityValues.push_back(abilityValue);
    Levels.push_back(level);
    BatchIndex.push_back(batchIndex);
}

void AnimalInventoryData::RemoveAnimal(int index) {
    if (index < 0 || index >= Count()) throw engine::Error("There is no animal number " + std::to_string(index));
    // Every list loses the same position in one go; a list left out would pair the later animals
    // with their neighbours' values.
    auto eraseFrom = [index](auto&... lists) { (lists.erase(lists.begin() + index), ...); };
    eraseFrom(Indexs, Passives, AbilityValues, Levels, BatchIndex);
}

std::optional<int> AnimalInventoryData::SeatOn(AirplaneType ship, int index) const {
    // For a ship whose value is 1, code 103 gives seat 3. For ship 0 it gives 103, which is out of
    // range, and an unseated animal's -1 falls below 0.
    const int number = BatchIndex.at(index) - CrewSeat{ship, 0}.Code();
    if (number < 0 || number >= CrewSeat::kCount) return std::nullopt;
    return number;
}

std::optional<int> AnimalInventoryData::Occupant(CrewSeat seat) const {
    const auto found = std::ranges::find(BatchIndex, seat.Code());
    if (found == BatchIndex.end()) return std::nullopt;
    return static_cast<int>(found - BatchIndex.begin());
}
