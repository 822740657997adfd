#include "battle/damage/LifeComponent.h"

void LifeComponent::InitLife() {
    _isLifeRP = engine::Observable<bool>(true);
    _isLifeRP.Changes().Connect(*this, [this](bool isLife) { OnChangeLife.Raise(isLife); });
}
