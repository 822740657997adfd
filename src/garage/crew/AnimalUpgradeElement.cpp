/*
 * Sets up a row of an animal list so that each reported change of its index also changes the rig's
 * skin.
 */
#include "garage/crew/AnimalUpgradeElement.h"

#include "foundation/util/Extensions.h"

void AnimalUpgradeElement::Init() {
    InventoryBtnBase::Init();
    AnimalGraphic = Node().FindInChildren<engine::RigGraphic>();
    _indexRP.Changes().Connect(*this, [this](int index) { SetSkin(std::to_string(index)); });
}

void AnimalUpgradeElement::SetSkin(std::string_view name) {
    SpineUtil::SetSkin(*AnimalGraphic, name);
}
