#pragma once

#include "garage/elements/ElementInventoryData.h"
#include "screens/upgrade/ImageUpgradeView.h"

/// The element screen's detail panel. The battle goes on behind it, so its element can run out while
/// it is shown; the equip button then refuses. Elements have no levels, and every upgrade is refused too.
class ElementSelectView : public ImageUpgradeView {
public:
    const ElementInventoryData* InventoryData = nullptr;

    engine::Task<> Init() override;

    void SetElementData(const ElementData& data, int position);
    const ElementData& Data() const { return _data; }
    /// Where its element now is in the inventory; -1 once it has run out.
    int InventoryIndex() const { return _inventoryIdx; }
    /// Catches up with the inventory. It does so by itself in every frame.
    void FollowInventory();

private:
    void Update() override { FollowInventory(); }

    ElementData _data;
    int _inventoryIdx = ElementInventoryData::kNone;
};
