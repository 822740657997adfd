/*
 * Loads what bullets need, one part after another, and then fires on a repeating timer.
 */
#include "tools/testscenes/TestBulletSpawner.h"

#include "battle/effects/EffectLoader.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/text/TextManager.h"

engine::Task<> TestBulletSpawner::LoadAndFire() {
    // The data's address depends on the language.
    TextManager::GetInstance()->Init();
    GameDataManager::GetInstance()->Init();
    _bulletManager = engine::Scene::Find<BulletManager>();
    co_await GameDataManager::GetInstance()->LoadGameData();
    co_await EffectLoader::GetInstance()->Init();
    co_await _bulletManager->LoadBulletAsset();
    // The timer starts after the awaited loads, so no shot is tried before they have finished.
    engine::Every(*this, kIntervalSeconds, [this] { Fire(); });
}

void TestBulletSpawner::Fire() {
    const engine::Handle<BulletBase> bullet = _bulletManager->CreateBullet(kBulletIndex);
    // Without a bullet this shot is dropped, and the timer tries again 0.1 seconds later.
    if (!bullet) return;
    bullet->FireData.StartPosition = engine::Vec2(0.0f);
    bullet->ResetBullet();
}
