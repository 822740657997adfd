#include "battle/damage/LifeComponent.h"

void LifeComponent::InitLife() {
    _isLife = true;
    _isTelling = true;
}

// Told straight from here, not through an observable's own signal: each birth and death of a bullet
// changes its life, dozens of times a step.
void LifeComponent::SetIsLife(bool isLife) {
    if (isLife == _isLife) return;
    _isLife = isLife;
    if (!_isTelling) return;
    if (_watch) _watch(isLife);
    OnChangeLife.Raise(isLife);
}
