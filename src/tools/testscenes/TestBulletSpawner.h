#pragma once

#include "battle/bullets/BulletManager.h"

/// Loads the game data and fires one kind of bullet from the origin until the scene ends.
class TestBulletSpawner : public engine::Component {
private:
    static constexpr int kBulletIndex = 2;
    static constexpr float kIntervalSeconds = 0.1f;

    void Start() override { LoadAndFire(); }
    engine::Task<> LoadAndFire();
    void Fire();

    engine::Handle<BulletManager> _bulletManager;
};
