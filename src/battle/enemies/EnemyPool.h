#pragma once

#include "battle/enemies/Enemy.h"
#include "foundation/framework/ObjectPooling.h"

/// The enemies of one kind. Without a template it makes none.
class EnemyPool : public ObjectPool<Enemy> {
public:
    EnemyPool(engine::Node& parent, engine::Template enemyPrefab) : _enemyPrefab(enemyPrefab), _parent(parent) {}

    engine::Signal<Enemy&> OnCreateInstance;

protected:
    engine::Handle<Enemy> CreateInstance() override;
    void OnBeforeRent(Enemy& enemy) override;

private:
    engine::Template _enemyPrefab;
    engine::Handle<engine::Node> _parent;
};
