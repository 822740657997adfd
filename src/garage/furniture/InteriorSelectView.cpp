#include "garage/furniture/InteriorSelectView.h"

#include "engine/ui/Label.h"
#include "foundation/util/StringUtil.h"

void InteriorSelectView::SetData(const HomeObjectData& data, int inventoryIndex, AbilityType abilityType,
                                 float abilityValue, int level) {
    _data = data;
    _inventoryIndex = inventoryIndex;
    SetLevel(level, data.maxLevel);
    SetCostText(data.costType, data.costDefault + level * data.costVariable);
    SetUpgradeText(0, abilityType, abilityValue, data.abilityVariable, true);

    const engine::Label& description = *_viewTexts.At(SelectViewTextType::Description);
    SetInfoText(data.interiorName,
                StringUtil::AddSpace(data.interiorDescription, description.FontSize(), description.Node().Size().x));
}
