/*
 * Flies straight until its life ends, then requests its children through `OnCreateBullet`, one at
 * each tick of a timer.
 */
#include "battle/bullets/CreationBullet.h"

using namespace engine;

void CreationBullet::Init() {
    BulletBase::Init();
    FliesAs(FlightState::Kind::Creation);
}

void CreationBullet::ResetBullet() {
    BulletBase::ResetBullet();
    FlyStraight();
}

void CreationBullet::OnTriggerEnter(Collider& other) {
    if (LivingOpponentOf(other)) EndLife();
}

void CreationBullet::CheckLife(bool isLife) {
    if (isLife || !IsHandedOut()) return;
    Land();
    if (CreateCount <= 0) return Die();

    // Dying ends the shot, and this timer with it.
    Every(Shot(), IntervalTime, [this, child = 0]() mutable {
        // With `StartAngle` 90, `IntervalAngle` 15 and `CreateCount` 3, the children leave at 90,
        // 105 and 120.
        OnCreateBullet.Raise(CreateBulletIndex, StartAngle + IntervalAngle * static_cast<float>(child));
        if (++child == CreateCount) Die();
    });
}
