/*
 * Turns stored text into four parallel lists and back, and edits them so that one position means
 * the same entry in each. Loading filters the entries one by one against the table and those
 * already accepted, so the order in the text decides which of two rivals wins.
 */
#include "garage/elements/ElementInventoryData.h"

#include <algorithm>

#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"
#include "foundation/records/AirplaneType.h"

ElementInventoryData ElementInventoryData::FromStoredText(const std::string& text, const ElementTable& table) {
    StoredText stored(UserKeys::kElementInventory, text);
    stored.PadList("BatchAirplane", "BatchIndex", kNone);

    ElementInventoryData inventory;
    stored.ReadEntries<int, int, int, int>(
        {"ElementIndex", "BatchIndex", "ElementCount", "BatchAirplane"}, [&](int index, int slot, int count, int ship) {
            // Unknown kinds are left out, and of two entries for one kind the first counts.
            if (!table.Contains(index) || inventory.FindElementIndex(index) != kNone) return false;
            bool isEquipped = slot >= 0 && ship >= 0;
            // A bad tube costs the entry its place, not its count: slot 4 is past the last slot,
            // 3, so the element stays owned but unequipped. The first entry in a tube keeps it.
            if (isEquipped && (slot >= kSlotCount || ship >= kAirplaneTypeCount || inventory.IsSlotTaken(slot, ship))) {
                stored.ReportDamage("an element is in a tube that is unknown or taken");
                isEquipped = false;
            }
            inventory.AddElement(index, count, isEquipped ? slot : kNone, isEquipped ? ship : kNone);
            return true;
        });
    return inventory;
}

std::string ElementInventoryData::ToStoredText() const {
    return engine::ToJson(*this).Dump();
}

void ElementInventoryData::AddElement(int index, int count, int slot, int ship) {
    ElementIndex.push_back(index);
    BatchIndex.push_back(slot);
    ElementCount.push_back(count);
    BatchAirplane.push_back(ship);
}

void ElementInventoryData::RemoveElement(int position) {
    // Later entries move down by one in all four lists: after removing position 1 of three, the
    // entry at 2 is at 1.
    for (auto* list : {&ElementIndex, &BatchIndex, &ElementCount, &BatchAirplane})
        list->erase(list->begin() + position);
}

int ElementInventoryData::FindElementIndex(int index) const {
    const auto found = std::ranges::find(ElementIndex, index);
    return found == ElementIndex.end() ? kNone : static_cast<int>(found - ElementIndex.begin());
}

void ElementInventoryData::Equip(int position, int slot, int ship) {
    BatchIndex.at(position) = slot;
    BatchAirplane.at(position) = ship;
}

// The same slot on another ship does not count.
bool ElementInventoryData::IsSlotTaken(int slot, int ship) const {
    for (int position = 0; position < Count(); ++position)
        if (BatchIndex[position] == slot && BatchAirplane[position] == ship) return true;
    return false;
}
