/*
 * Wires a slot's button and stars, and keeps HasElement in step with whether the stars show.
 */
#include "garage/inventory/CombineBtnBase.h"

void CombineBtnBase::Init() {
    DefaultElement::Init();
    _combineBtn = Node().Get<engine::Button>();
    // InventoryIndex is read at the click.
    _combineBtn->OnClick.Connect(*this, [this] { OnClickCombineBtn.Raise(InventoryIndex); });
    _starText = Node().FindInChildren<StarText>(engine::Search::All);
    _starText->Init();
}

void CombineBtnBase::SetActiveItem(bool isActive) {
    _starText->Node().SetActive(isActive);
    HasElement = isActive;
}
