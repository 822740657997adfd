/*
 * Fills the detail panel from a furniture row and the owned piece's own ability and level, keeping
 * the row and inventory position for later queries.
 */
#include "garage/furniture/InteriorSelectView.h"

#include "engine/ui/Label.h"
#include "foundation/text/LabelText.h"

void InteriorSelectView::SetData(const HomeObjectData& data, int inventoryIndex, AbilityType abilityType,
                                 float abilityValue, int level) {
    _data = data;
    _inventoryIndex = inventoryIndex;
    SetLevel(level, data.maxLevel);
    // The cost rises linearly: a default of 100 and a variable of 50 make 250 at level 3.
    SetCostText(data.costType, data.costDefault + level * data.costVariable);
    SetUpgradeText(0, abilityType, abilityValue, data.abilityVariable, true);

    SetInfoText(data.interiorName,
                LineBroken(*_viewTexts.At(SelectViewTextType::Description), data.interiorDescription));
}
