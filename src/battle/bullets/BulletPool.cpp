#include "battle/bullets/BulletPool.h"

using namespace engine;

Handle<BulletBase> BulletPool::CreateInstance() {
    if (!PoolPrefab) {
        Log("bullet is null, parent : {}", ParentTransform->Name());
        return {};
    }
    BulletBase& bullet = *PoolPrefab.Instantiate<BulletBase>(&*ParentTransform);
    bullet.Init();
    bullet.OnBulletKill.Connect(*this, [this, &bullet] {
        Return(bullet);
        bullet.SetParent(*ParentTransform);
    });
    OnCreateInstance.Raise(bullet);
    return bullet;
}

void BulletPool::OnBeforeRent(BulletBase& instance) {
    ObjectPooling::OnBeforeRent(instance);
    instance.HandOut();
}
