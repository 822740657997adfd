#include "battle/bullets/CreationBullet.h"

#include "battle/movement/DirectionMovement.h"

using namespace engine;

void CreationBullet::Init() {
    BulletBase::Init();
    Movement = std::make_unique<Tovren::Movement::DirectionMovement>();
}

void CreationBullet::ResetBullet() {
    BulletBase::ResetBullet();
    FlyStraight();
}

void CreationBullet::Update() {
    Movement->UpdateMovement();
    PositionChecking();
}

void CreationBullet::OnTriggerEnter(Collider& other) {
    if (LivingOpponentOf(other)) EndLife();
}

void CreationBullet::CheckLife(bool isLife) {
    if (isLife || !IsHandedOut()) return;
    Movement->Complete();
    if (CreateCount <= 0) return OnBulletDie.Raise();

    // Dying ends the shot, and this timer with it.
    Every(Shot(), IntervalTime, [this, child = 0]() mutable {
        OnCreateBullet.Raise(CreateBulletIndex, StartAngle + IntervalAngle * static_cast<float>(child));
        if (++child == CreateCount) OnBulletDie.Raise();
    });
}
