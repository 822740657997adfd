#pragma once

#include "foundation/records/HomeObjectData.h"
#include "screens/upgrade/ImageUpgradeView.h"

/// The interior screen's detail panel for one owned piece of furniture.
class InteriorSelectView : public ImageUpgradeView {
public:
    void SetData(const HomeObjectData& data, int inventoryIndex, AbilityType abilityType, float abilityValue,
                 int level);

    int InventoryIndex() const { return _inventoryIndex; }
    const HomeObjectData& Data() const { return _data; }

private:
    int _inventoryIndex = 0;
    HomeObjectData _data;
};
