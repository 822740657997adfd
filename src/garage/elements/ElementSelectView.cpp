/*
 * Fills the detail panel from an element's record and keeps its inventory position current. The
 * element's index is the lasting link: the position is looked up again from it, since entries move
 * when another runs out.
 */
#include "garage/elements/ElementSelectView.h"

#include "engine/ui/Label.h"
#include "foundation/text/TextManager.h"

namespace {

constexpr int kFireText = 1501;
constexpr int kWaterText = 1502;
constexpr int kWoodText = 1503;
constexpr int kAttributeText = 1504;

int PropertyText(int property) {
    switch (property) {
        case 0: return kFireText;
        case 1: return kWaterText;
        // Any property other than 0 or 1 shows the wood text.
        default: return kWoodText;
    }
}

}  // namespace

engine::Task<> ElementSelectView::Init() {
    co_await ImageUpgradeView::Init();
    _isUpgradeAlarm = true;
}

void ElementSelectView::SetElementData(const ElementData& data, int position) {
    _data = data;
    _inventoryIdx = position;
    const auto texts = TextManager::GetInstance();
    SetInfoText(data.name, data.description);
    SetAbilityRow(0, texts->GetLocalizeText(kAttributeText), texts->GetLocalizeText(PropertyText(data.property)), {});
}

void ElementSelectView::FollowInventory() {
    if (!InventoryData) return;
    _inventoryIdx = InventoryData->FindElementIndex(_data.index);
    // The test for `kNone` comes first, so -1 is never used as a subscript.
    _isDisableEquipBtn = _inventoryIdx == ElementInventoryData::kNone || InventoryData->ElementCount[_inventoryIdx] < 0;
}
