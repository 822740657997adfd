#pragma once

#include "engine/Core.h"
#include "foundation/records/SpaceshipData.h"
#include "garage/elements/ElementInventoryData.h"

/// Owns the element table and the player's elements, the ammunition of the ship's tubes. It knows no
/// screen and no ship and writes no player data: the scene connects its events.
class ElementDataManager : public engine::Lifetime {
public:
    /// A slot, an inventory position, and the element that the slot now holds; null when it is empty.
    engine::Signal<int, int, const ElementData*> OnChangeEquipElement;
    /// The text to store.
    engine::Signal<const std::string&> OnChangeElementInventory;
    /// Entries or counts have changed.
    engine::Signal<> OnUpdateElementInventory;
    /// An inventory has been loaded. Table and record live as long as the manager, so screens may keep them.
    engine::Signal<const ElementTable&, ElementInventoryData&> OnSetElementInventory;
    /// With the inventory position of a kind that the player did not have.
    engine::Signal<int> OnGetNewElement;

    ElementTable ElementDatas;

    /// Throws when the table is missing or has an index twice.
    void Init();
    /// Announces the equipped elements of every ship; `UpdateAirplane` narrows them down to one.
    void SubscribeInventoryData(const std::string& text);

    void UpdateAirplane(const SpaceshipData& ship);
    /// Announces the current ship's elements, and as empty the slots that only other ships have filled.
    void CheckEquipElement();
    /// Before equipping, the caller takes out what the slot holds.
    void ChangeEquipElement(int slot, int position, bool isEquip);

    void AddElement(int index, int count);
    void AddElementCount(int index, int count) { AddElement(index, count); }
    /// Uses up one unit. The last one takes its entry with it.
    void DecreaseElement(int index);

private:
    bool IsOnCurrentShip(int position) const;
    void AnnounceEquipped(int position) const;
    void Store() const;

    ElementInventoryData _inventoryData;
    SpaceshipData _curSpaceship;
};
