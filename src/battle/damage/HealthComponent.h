#pragma once

#include "battle/damage/LifeComponent.h"
#include "screens/widgets/gauges/HealthEvents.h"

/// Hit points, beside the `LifeComponent` that they switch off when they run out.
/// Nothing is clamped: they can fall below zero, and negative damage lifts them above the maximum.
class HealthComponent : public engine::Component, public HealthEvents {
public:
    /// Alive, with 0 of 0 hit points.
    void Init();

    float Hp() const { return _hp.Value(); }
    /// A value above the maximum raises the maximum to it.
    void SetHp(float hp);
    /// Arms the object afresh, and revives it when it is dead.
    void SetHp(float hp, float maxHp);
    float MaxHp() const { return _maxHp.Value(); }
    void SetMaxHp(float maxHp) { _maxHp.Set(maxHp); }
    /// The share that is left; 1 as long as there is no maximum.
    float CurrentHpScale() const;

    void TakeDamage(float damage);
    /// Adds to the hit points and to the maximum.
    void IncreaseHp(float hp);
    void Die();
    /// Revives the object at full health.
    void ResetHp();

private:
    void ChangeHp(float hp);

    engine::Handle<LifeComponent> _lifeComp;
    engine::Observable<float> _hp;
    engine::Observable<float> _maxHp;
};
