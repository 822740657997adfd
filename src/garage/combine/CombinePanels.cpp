/*
 * Translates the two inventories into the uniform items that the combine panel works with. An
 * inventory index leads to a table row, which gives the table index, grade and stars, while the
 * inventory itself tells whether the item is placed.
 */
#include "garage/combine/CombinePanels.h"

#include "garage/crew/AnimalSorting.h"
#include "garage/furniture/HomeObjectSorting.h"
#include "garage/inventory/HomeObjectCombineBtn.h"
#include "garage/inventory/InventoryImgScrollBtn.h"

// A seated animal counts as placed, which keeps it out of combinations.
CombinePanel::Item AnimalCombinePanel::ItemAt(int inventoryIndex) const {
    const AnimalData& kind = Table->At(Inventory->Indexs.at(inventoryIndex));
    return {kind.index, kind.grade, Inventory->IsSeated(inventoryIndex), kind.GetStarInfo()};
}

bool AnimalCombinePanel::Precedes(int first, int second) const {
    return AnimalSorting::Precedes(*Table, *Inventory, first, second);
}

const HomeObjectData& HomeObjectCombinePanel::Kind(int inventoryIndex) const {
    return Table->At(Inventory->HomeObjectIndex.at(inventoryIndex));
}

CombinePanel::Item HomeObjectCombinePanel::ItemAt(int inventoryIndex) const {
    const HomeObjectData& kind = Kind(inventoryIndex);
    return {kind.index, kind.objGrade, Inventory->IsBatch[inventoryIndex], kind.GetStarInfo()};
}

bool HomeObjectCombinePanel::Precedes(int first, int second) const {
    // The comparison gives a signed number, and only a negative one puts the first item ahead.
    return HomeObjectSorting::Sort(Kind(first), Kind(second), first, second, Inventory->IsBatch[first],
                                   Inventory->IsBatch[second]) < 0;
}

void HomeObjectCombinePanel::ShowPicture(InventoryBtnBase& row) const {
    // The cast throws if the row prefab carries another kind of button, so the prefab given to
    // `Init` must match.
    auto& pictureRow = dynamic_cast<InventoryImgScrollBtn&>(row);
    pictureRow.SetObjectSprite(Sprites.GetAsset(Kind(row.InventoryIndex).name));
    pictureRow.SetActiveItemCountText(false);
}

void HomeObjectCombinePanel::ShowPicture(CombineBtnBase& slot) const {
    dynamic_cast<HomeObjectCombineBtn&>(slot).SetHomeObjectSprite(Sprites.GetAsset(Kind(slot.InventoryIndex).name));
}
