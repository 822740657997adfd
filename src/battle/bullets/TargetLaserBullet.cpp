/*
 * Drives a beam through charging, finding a target and attacking. Each reset starts the timers for
 * its end, its hits and its first search; when the search is due, `OnFindTarget` asks a listener,
 * which answers through `SetTarget` and `AttackTarget` or postpones with `DelayFindTarget`.
 * `FireData.IsDamaged` marks the attacking phase, and losing the target asks again.
 */
#include "battle/bullets/TargetLaserBullet.h"

using namespace engine;

namespace {

constexpr float kShotSeconds = 1.5f;
constexpr float kChargeSeconds = 0.5f;

}  // namespace

void TargetLaserBullet::Init() {
    LaserBullet::Init();
    FireData.IsDamaged = false;
}

void TargetLaserBullet::ResetBullet() {
    PlaceBeam();
    IsStartLaser = true;
    // The charge takes 0.5 of these 1.5 seconds, which leaves at most one second for hits.
    StartDieTimer(kShotSeconds);
    _damageInterval = Every(Shot(), DamageInterval, [this] { DamageTarget(); });
    _shooterWatch =
        Shooter ? Shooter->OnChangeHp.Connect(Shot(), [this](float hp) { CheckShooterHp(hp); }) : Subscription();
    SetTarget(nullptr);
    LifeComp->SetIsLife(true);
    DelayFindTarget(kChargeSeconds);
}

void TargetLaserBullet::CheckLife(bool isLife) {
    LaserBullet::CheckLife(isLife);
    if (isLife) return;
    SetTarget(nullptr);
    Shooter = nullptr;
}

void TargetLaserBullet::Update() {
    LaserBullet::Update();
    if (!_target) {
        // Attacking without a target means that it was destroyed, as a ship is when it is changed.
        if (FireData.IsDamaged) ChangeTargetHp();
    } else if (_target->Health->Hp() > 0.0f) {
        SetEndPosition(_target->Node().Position());
    }
}

void TargetLaserBullet::SetTarget(Handle<Tovren::Object::DamagedObject> target) {
    // Ends the old target's watches first, or its later death would take the beam off the new one.
    _targetWatch.EndAll();
    _target = std::move(target);
    if (!_target) return;
    _target->OnDie.Connect(_targetWatch, [this] { ChangeTargetHp(); });
    _target->OnKill.Connect(_targetWatch, [this] { ChangeTargetHp(); });
    SetEndPosition(_target->Node().Position());
}

void TargetLaserBullet::DelayFindTarget(float duration) {
    SetLineColor(Color::Clear());
    FireData.IsDamaged = false;
    _findTimer = After(Shot(), duration, [this] { OnFindTarget.Raise(); });
}

void TargetLaserBullet::AttackTarget() {
    SetLineColor(Color::White());
    FireData.IsDamaged = true;
}

void TargetLaserBullet::DamageTarget() {
    // The hit timer runs from the reset on, so its ticks during the charge must do nothing.
    if (_target && IsStartLaser && FireData.IsDamaged) _target->TakeDamage(FireData.Damage);
}

void TargetLaserBullet::CheckShooterHp(float hp) {
    if (hp <= 0.0f) EndLife();
}

void TargetLaserBullet::ChangeTargetHp() {
    // Cleared before the signal, so that a target chosen by the listener is not wiped afterwards.
    SetTarget(nullptr);
    OnFindTarget.Raise();
}
