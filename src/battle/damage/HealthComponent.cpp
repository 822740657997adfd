/*
 * Keeps hit points in observables whose changes run through `ChangeHp`, which ends the life before
 * it tells the listeners. `Init` must come first, as it fetches the life component and connects
 * both observables.
 */
#include "battle/damage/HealthComponent.h"

void HealthComponent::Init() {
    _lifeComp = Node().Get<LifeComponent>();
    _lifeComp->InitLife();
    _hp = engine::Observable<float>();
    _maxHp = engine::Observable<float>();
    _hp.Changes().Connect(*this, &HealthComponent::ChangeHp);
    _maxHp.Changes().Connect(*this, [this](float maxHp) { OnUpdateMaxHp.Raise(maxHp); });
}

void HealthComponent::SetHp(float hp) {
    _hp.Set(hp);
    if (hp > MaxHp()) {
        SetMaxHp(hp);
        OnSetupHp.Raise(hp);
    }
}

void HealthComponent::SetHp(float hp, float maxHp) {
    _hp.Set(hp);
    SetMaxHp(maxHp);
    _lifeComp->SetIsLife(true);
    OnSetupHp.Raise(hp);
}

float HealthComponent::CurrentHpScale() const {
    return MaxHp() > 0.0f ? Hp() / MaxHp() : 1.0f;
}

void HealthComponent::TakeDamage(float damage) {
    _hp.Set(Hp() - damage);
}

void HealthComponent::IncreaseHp(float hp) {
    _hp.Set(Hp() + hp);
    SetMaxHp(MaxHp() + hp);
}

void HealthComponent::Die() {
    _hp.Set(0.0f);
}

void HealthComponent::ResetHp() {
    // Revived first, because `ChangeHp` drops changes made while dead.
    _lifeComp->SetIsLife(true);
    _hp.Set(MaxHp());
}

void HealthComponent::ChangeHp(float hp) {
    // Keeps death to one report per life: from 10, a hit of 15 reports -5, and the next hit
    // reports nothing.
    if (!_lifeComp->IsLife()) return;
    if (hp <= 0.0f) _lifeComp->SetIsLife(false);
    OnChangeHp.Raise(hp);
}
