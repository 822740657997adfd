/*
 * Keeps an animal slot's rig in step with the slot: the skin is the table index written as text,
 * and the rig shows only while the slot is filled.
 */
#include "garage/combine/AnimalCombineBtn.h"

#include "foundation/util/Extensions.h"

void AnimalCombineBtn::Init() {
    CombineBtnBase::Init();
    _animalGraphic = Node().FindInChildren<engine::RigGraphic>(engine::Search::All);
    _index.Changes().Connect(*this, [this](int index) { SpineUtil::SetSkin(*_animalGraphic, std::to_string(index)); });
}

void AnimalCombineBtn::SetActiveItem(bool isActive) {
    CombineBtnBase::SetActiveItem(isActive);
    _animalGraphic->Node().SetActive(isActive);
}
