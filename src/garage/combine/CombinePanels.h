/*
 * Connects the combine panel to the crew and to the furniture, each through a table of kinds and
 * an inventory of indexes into it. The owner sets both before the first `Rebuild`, because reading
 * an item needs them together.
 */
#pragma once

#include <memory>

#include "foundation/framework/AddressableAssetLoader.h"
#include "garage/combine/CombinePanel.h"
#include "garage/crew/AnimalInventoryData.h"
#include "garage/furniture/HomeObjectInventoryData.h"

/// The tab for the crew.
class AnimalCombinePanel : public CombinePanel {
public:
    const AnimalTable* Table = nullptr;
    // Shared, so the panel keeps this inventory alive.
    std::shared_ptr<const AnimalInventoryData> Inventory;

private:
    int ItemCount() const override { return Inventory->Count(); }
    Item ItemAt(int inventoryIndex) const override;
    bool Precedes(int first, int second) const override;
};

/// The tab for furniture.
class HomeObjectCombinePanel : public CombinePanel {
public:
    const HomeObjectTable* Table = nullptr;
    // Not owned: it must outlive its use here.
    const HomeObjectInventoryData* Inventory = nullptr;
    // Must be loaded before `Rebuild`, which looks up each row's picture by the name of its kind.
    AddressableAssetLoader<engine::Sprite> Sprites;

private:
    int ItemCount() const override { return Inventory->Count(); }
    Item ItemAt(int inventoryIndex) const override;
    bool Precedes(int first, int second) const override;
    void ShowPicture(InventoryBtnBase& row) const override;
    void ShowPicture(CombineBtnBase& slot) const override;

    const HomeObjectData& Kind(int inventoryIndex) const;
};
