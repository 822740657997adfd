/*
 * Wires a row's click and its placed badge.
 */
#include "garage/inventory/InventoryBtnBase.h"

#include "engine/ui/Image.h"

void InventoryBtnBase::Init() {
    UpgradeElementBase::Init();
    _upgradeBtn = Node().Get<engine::Button>();
    // Both numbers are read at the click, so a refilled row reports its current entry.
    _upgradeBtn->OnClick.Connect(*this, [this] { OnClickInventoryBtn.Raise(Index(), InventoryIndex); });
    _batchImg = GetImage("Image/Batch");
    _starText = Node().FindInChildren<StarText>(engine::Search::All);
    if (_starText) _starText->Init();
}

void InventoryBtnBase::SetBatch(bool isBatch) {
    _isBatch = isBatch;
    _batchImg->Node().SetActive(isBatch);
}
