/*
 * Makes instances from the prefab, calls `HandOut` on each rent, and moves returned bullets back
 * under the parent.
 */
#include "battle/bullets/BulletPool.h"

using namespace engine;

Handle<BulletBase> BulletPool::CreateInstance() {
    if (!PoolPrefab) {
        Log("bullet is null, parent : {}", ParentTransform->Name());
        return {};
    }
    BulletBase& bullet = *PoolPrefab.Instantiate<BulletBase>(&*ParentTransform);
    bullet.Init();
    // Set before the signal, so listeners meet a bullet that already knows its pool.
    bullet._pool = *this;
    OnCreateInstance.Raise(bullet);
    return bullet;
}

void BulletPool::OnBeforeRent(BulletBase& instance) {
    ObjectPooling::OnBeforeRent(instance);
    instance.HandOut();
}

void BulletPool::TakeBack(BulletBase& bullet) {
    Return(bullet);
    bullet.SetParent(*ParentTransform);
}
