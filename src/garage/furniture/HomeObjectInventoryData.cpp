/*
 * Turns the furniture inventory into stored text and back, and changes its six parallel lists only
 * in step. Reading checks each entry against the furniture table and passes the accepted ones to
 * `Add`, the same path that new pieces take, so `IsBatch` and `BatchAirplane` cannot disagree
 * afterwards.
 */
#include "garage/furniture/HomeObjectInventoryData.h"

#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"

HomeObjectInventoryData HomeObjectInventoryData::FromStoredText(const std::string& text, const HomeObjectTable& table) {
    StoredText stored(UserKeys::kFurnitureInventory, text);
    stored.PadList("BatchAirplane", "IsBatch", kNoShip);
    stored.PadList("Level", "IsBatch", 0);

    HomeObjectInventoryData inventory;
    stored.ReadEntries<int, int, float, bool, int, int>(
        {"HomeObjectIndex", "AbilityType", "AbilityValue", "IsBatch", "BatchAirplane", "Level"},
        [&](int index, int type, float value, bool isBatch, int ship, int level) {
            if (!table.Contains(index) || type < 0 || type >= static_cast<int>(::AbilityType::End) || level < 0)
                return false;
            // An unknown ship costs the piece only its place: the entry is kept, but as unplaced.
            if (ship < kNoShip || ship >= kAirplaneTypeCount) {
                stored.ReportDamage("a piece stands on an unknown ship");
                isBatch = false;
            }
            // An entry with `IsBatch` false and ship 2 is read as `kNoShip`, since `Add` derives
            // the flag from the ship.
            inventory.Add(index, static_cast<::AbilityType>(type), value, isBatch ? ship : kNoShip, level);
            return true;
        });
    return inventory;
}

std::string HomeObjectInventoryData::ToStoredText() const {
    return engine::ToJson(*this).Dump();
}

void HomeObjectInventoryData::Add(int index, ::AbilityType type, float value, int ship, int level) {
    HomeObjectIndex.push_back(index);
    AbilityType.push_back(type);
    AbilityValue.push_back(value);
    IsBatch.push_back(ship != kNoShip);
    BatchAirplane.push_back(ship);
    Level.push_back(level);
}

void HomeObjectInventoryData::Remove(int position) {
    // Erases the same position from each list. It is not checked here, so it must be below
    // `Count()`.
    auto erase = [position](auto&... lists) { (lists.erase(lists.begin() + position), ...); };
    erase(HomeObjectIndex, AbilityType, AbilityValue, IsBatch, BatchAirplane, Level);
}

void HomeObjectInventoryData::Place(int position, int ship) {
    // `at` throws on a bad position before either list has changed.
    IsBatch.at(position) = ship != kNoShip;
    BatchAirplane.at(position) = ship;
}
