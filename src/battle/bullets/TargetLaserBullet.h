#pragma once

#include "battle/bullets/LaserBullet.h"

/// A beam that charges unseen, then locks on to a target and hurts it again and again. It moves on
/// when the target is gone, and ends after a fixed time or with its shooter's death.
class TargetLaserBullet : public LaserBullet {
public:
    /// Asks for `SetTarget` and `AttackTarget`, or else for `DelayFindTarget`.
    engine::Signal<> OnFindTarget;

    /// Seconds between two hits.
    float DamageInterval = 0.1f;
    /// Set before each reset, or left empty.
    engine::Handle<HealthComponent> Shooter;

    void Init() override;
    void CheckLife(bool isLife) override;
    void ResetBullet() override;
    /// It keeps its template's width.
    void InitLaserAnimation() override {}

    const engine::Handle<Tovren::Object::DamagedObject>& Target() const { return _target; }
    void SetTarget(engine::Handle<Tovren::Object::DamagedObject> target);
    /// Hides the beam, and asks for a target after `duration`.
    void DelayFindTarget(float duration);
    void AttackTarget();

    void CheckShooterHp(float hp);
    /// The target has died or been taken off the field.
    void ChangeTargetHp();

private:
    void Update() override;
    void DamageTarget();

    engine::Handle<Tovren::Object::DamagedObject> _target;
    engine::Lifetime _targetWatch;
    engine::Subscription _shooterWatch;
    engine::Subscription _damageInterval;
    engine::Subscription _findTimer;

    ENGINE_FIELDS(LaserBullet, DamageInterval)
};
