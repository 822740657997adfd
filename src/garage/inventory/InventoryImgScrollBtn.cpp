/*
 * Adds a picture, a count and an optional lock to the base row.
 */
#include "garage/inventory/InventoryImgScrollBtn.h"

#include "engine/ui/Label.h"

void InventoryImgScrollBtn::Init() {
    InventoryBtnBase::Init();
    _objectImg = FixedSizeImage::InitOn(*GetImage("Image/HomeObject"));
    _itemCountText = GetText("Text/ItemCount");
    // HasLockBtn has to be set before Init. Without it the lock handle stays empty, and the lock
    // methods must not be called.
    if (!HasLockBtn) return;
    _banBtn = Node().FindInChildren<BanBtn>();
    _banBtn->Init();
}

void InventoryImgScrollBtn::SetActiveItemCountText(bool isActive) {
    _itemCountText->Node().SetActive(isActive);
}

void InventoryImgScrollBtn::SetItemCount(int count) {
    _itemCountText->SetText(std::to_string(count));
}
