/*
 * Keeps the owned elements and the stored text in step and announces each change as an event.
 * Loading replaces the inventory, announces the equipped entries and then hands out table and
 * inventory. Later calls change the inventory first and raise afterwards, so listeners that read
 * the shared inventory find the new state. `Init` has to come before loading, because stored
 * entries are checked against the table.
 */
#include "garage/elements/ElementDataManager.h"

#include "foundation/data/GameDataManager.h"

void ElementDataManager::Init() {
    ElementDatas = GameDataManager::GetInstance()->GetTable("ElementData.json", &ElementData::index);
    _curSpaceship = {};
}

void ElementDataManager::SubscribeInventoryData(const std::string& text) {
    _inventoryData = ElementInventoryData::FromStoredText(text, ElementDatas);
    // A player without stored elements gets an empty inventory written at once.
    if (text.empty()) Store();
    for (int position = 0; position < _inventoryData.Count(); ++position)
        if (_inventoryData.IsEquipped(position)) AnnounceEquipped(position);
    OnSetElementInventory.Raise(ElementDatas, _inventoryData);
}

void ElementDataManager::UpdateAirplane(const SpaceshipData& ship) {
    _curSpaceship = ship;
    CheckEquipElement();
}

void ElementDataManager::CheckEquipElement() {
    for (int position = 0; position < _inventoryData.Count(); ++position) {
        const int slot = _inventoryData.BatchIndex[position];
        if (IsOnCurrentShip(position)) {
            // An entry on another ship clears its slot only if no entry fills that slot here. With
            // ship 2 current and slot 1 filled on ships 1 and 2, the ship 1 entry stays silent,
            // whichever comes first.
            AnnounceEquipped(position);
        } else if (slot >= 0 && !_inventoryData.IsSlotTaken(slot, _curSpaceship.index)) {
            OnChangeEquipElement.Raise(slot, position, nullptr);
        }
    }
}

void ElementDataManager::ChangeEquipElement(int slot, int position, bool isEquip) {
    if (isEquip) {
        _inventoryData.Equip(position, slot, _curSpaceship.index);
        AnnounceEquipped(position);
    } else {
        _inventoryData.Unequip(position);
        // An element on another ship comes with slot -1: it is unequipped and stored, but no slot
        // is announced.
        if (slot >= 0) OnChangeEquipElement.Raise(slot, position, nullptr);
    }
    Store();
}

void ElementDataManager::AddElement(int index, int count) {
    if (!ElementDatas.Contains(index)) throw engine::Error(fmt::format("There is no element {}", index));
    const int position = _inventoryData.FindElementIndex(index);
    const bool isNew = position == ElementInventoryData::kNone;
    if (isNew) {
        _inventoryData.AddElement(index, count);
    } else {
        _inventoryData.ElementCount[position] += count;
    }
    Store();
    OnUpdateElementInventory.Raise();
    // New entries go to the end, hence `Count() - 1`. Raised after the update event, so that a row
    // can exist by then.
    if (isNew) OnGetNewElement.Raise(_inventoryData.Count() - 1);
}

void ElementDataManager::DecreaseElement(int index) {
    const int position = _inventoryData.FindElementIndex(index);
    if (position != ElementInventoryData::kNone && --_inventoryData.ElementCount[position] <= 0) {
        // Announced before the removal, while `position` still leads to this entry and its slot.
        if (IsOnCurrentShip(position))
            OnChangeEquipElement.Raise(_inventoryData.BatchIndex[position], position, nullptr);
        _inventoryData.RemoveElement(position);
    }
    OnUpdateElementInventory.Raise();
    Store();
}

bool ElementDataManager::IsOnCurrentShip(int position) const {
    return _inventoryData.IsEquipped(position) && _inventoryData.BatchAirplane[position] == _curSpaceship.index;
}

void ElementDataManager::AnnounceEquipped(int position) const {
    OnChangeEquipElement.Raise(_inventoryData.BatchIndex[position], position,
                               &ElementDatas.At(_inventoryData.ElementIndex[position]));
}

void ElementDataManager::Store() const {
    OnChangeElementInventory.Raise(_inventoryData.ToStoredText());
}
