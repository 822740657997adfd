/*
 * Copies the template under the parent node, initialises the new enemy before listeners hear of
 * it, and resets an enemy ahead of each rent.
 */
#include "battle/enemies/EnemyPool.h"

engine::Handle<Enemy> EnemyPool::CreateInstance() {
    if (!_enemyPrefab) {
        engine::Log("Enemy prefab null");
        return {};
    }
    engine::Handle<Enemy> enemy = _enemyPrefab.Instantiate<Enemy>(&*_parent);
    enemy->Init();
    OnCreateInstance.Raise(*enemy);
    return enemy;
}

void EnemyPool::OnBeforeRent(Enemy& enemy) {
    ObjectPool::OnBeforeRent(enemy);
    enemy.ResetEnemy();
}
