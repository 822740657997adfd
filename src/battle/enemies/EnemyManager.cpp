/*
 * Spawns enemies from one pool per kind and keeps those that are out in `_enemies`. Groups arrive
 * slot by slot through `SpawnSlot`, which calls `CreateEnemy`. A death runs from `OnDie` through
 * `DieEnemy` to `OnKill` and `KillEnemy`, which takes the enemy off the list and returns it to its
 * pool. `Init` must have finished before anything is spawned, as it fills the tables and pools.
 */
#include "battle/enemies/EnemyManager.h"

#include "battle/enemies/EnemyAttackController.h"
#include "battle/enemies/EnemyEffectSpawner.h"
#include "foundation/data/GameDataManager.h"

engine::Task<> EnemyManager::Init() {
    Node().GetOrAdd<EnemyAnimationController>();
    _enemyEffectSpawner = Node().FindInChildren<EnemyEffectSpawner>();
    _enemyEffectSpawner->InitEnemyEffectSpawner();

    co_await _enemyPrefabLoader.LoadAssetsGameObject("Enemy");

    const GameDataManager& tables = *GameDataManager::GetInstance();
    _enemyDatas = tables.GetTableKeepingLast("EnemyData.json", &EnemyData::Index);
    _enemyGroupDatas = tables.GetTableKeepingLast("EnemyGroup.json", &EnemyGroupData::GroupCode);
    for (const auto& [index, data] : _enemyDatas) {
        // Connected as an enemy is made rather than on each spawn, so that a reused one does not
        // gather a second set of listeners.
        if (_enemyPools.TryAdd(index, Node(), _enemyPrefabLoader.GetAsset(data.Name)))
            _enemyPools.At(index).OnCreateInstance.Connect(*this, &EnemyManager::ConnectEnemy);
    }
}

const EnemyGroupData* EnemyManager::CreateEnemyGroup(int groupCode, float intervalTime, SpawnListener onCreate,
                                                     std::function<void()> onComplete) {
    const EnemyGroupData* group = _enemyGroupDatas.Find(groupCode);
    if (!group) engine::LogError("Not found group code : {}", groupCode);

    // The stage waits for every group, so an unknown one goes straight to its end.
    const int firstSlot = group ? 0 : EnemyGroupData::kSlotCount;
    auto spawn = std::make_shared<const GroupSpawn>(GroupSpawn{
        (group ? *group : EnemyGroupData()).Slots(), intervalTime, std::move(onCreate), std::move(onComplete)});
    // Waiting a frame lets the caller have the returned group before any listener runs, even for
    // an unknown code, whose first slot is already the end.
    engine::NextFrame(_createEnemyIntervalDisposables, [this, spawn, firstSlot] { SpawnSlot(spawn, firstSlot); });
    return group;
}

engine::Handle<Enemy> EnemyManager::CreateEnemy(int index) {
    const EnemyData* data = _enemyDatas.Find(index);
    if (!data) {
        engine::LogError("Not found enemy : {}", index);
        return {};
    }
    engine::Handle<Enemy> enemy = _enemyPools.At(index).Rent();
    if (enemy) {
        enemy->SetEnemyData(*data);
        _enemies.push_back(enemy);
    }
    return enemy;
}

void EnemyManager::CheckEnemyCount() {
    if (!_isCheckEnemyCount) return;
    // Looks only at the list: one that is empty from the start, or between two spawns, counts as
    // all dead too. It reports once.
    _checkEnemyCountDisposable =
        Node().Frames().Where([this] { return _enemies.empty(); }).First().Connect(*this, [this] {
            OnAllEnemydie.Raise();
        });
}

void EnemyManager::ResetEnemy() {
    DisposeCheckEnemyCount();
    DisposeCreateEnemyCount();
    _isCheckEnemyCount = false;
    // They stay listed with their guns off; `Enemy::ResetEnemy` switches the guns on again.
    for (const auto& enemy : _enemies) enemy->AttackController->SetUpdateAttack(false);
}

void EnemyManager::RemoveAllEnemy() {
    // A copy, since each one takes itself off the list.
    for (const auto& enemy : std::vector(_enemies)) {
        enemy->Clear();
        DieEnemy(*enemy, false);
    }
}

void EnemyManager::DieEnemy(Enemy& enemy, bool isDamagedDie) {
    // An enemy that stayed listed because its reward failed would hold up the stage for ever.
    engine::Guarded([&] {
        if (!isDamagedDie) return;
        _enemyEffectSpawner->RentDieEffect(enemy);
        OnDieEnemy.Raise(enemy);
    });
    enemy.OnKill.Raise();
}

void EnemyManager::KillEnemy(Enemy& enemy) {
    // A late hit can still kill one that was removed, and it must not enter its pool twice.
    if (std::erase(_enemies, engine::Handle(enemy)) == 0) return;
    _enemyPools.At(enemy.EnemyCharacteristic.Index).Return(enemy);
    // By now the enemy is off the list and back in its pool, so listeners must not treat it as
    // still out.
    OnKillEnemy.Raise(enemy);
}

void EnemyManager::ConnectEnemy(Enemy& enemy) {
    enemy.OnDie.Connect(*this, [this, &enemy] { DieEnemy(enemy, true); });
    enemy.OnKill.Connect(*this, [this, &enemy] { KillEnemy(enemy); });
    enemy.AttackController->OnAttack.Connect(*this, [this, &enemy](float angle, int missileCode) {
        // A fan runs on after its enemy is hidden, and its remaining shots are dropped here.
        if (enemy.Node().IsActive()) OnAttackEnemy.Raise(enemy, angle, missileCode);
    });
}

void EnemyManager::SpawnSlot(const std::shared_ptr<const GroupSpawn>& spawn, int slot) {
    if (slot == EnemyGroupData::kSlotCount) {
        if (spawn->onComplete) spawn->onComplete();
        return;
    }
    // Set before the slot is looked at, so a gap or a failed spawn still takes its interval and
    // the chain goes on. At 0.5 seconds, slot 8 comes 4 seconds after slot 0, and `onComplete`
    // half a second later.
    engine::After(_createEnemyIntervalDisposables, spawn->intervalTime,
                  [this, spawn, slot] { SpawnSlot(spawn, slot + 1); });

    if (spawn->slots[slot] < 0) return;
    engine::Handle<Enemy> enemy = CreateEnemy(spawn->slots[slot]);
    if (enemy && spawn->onCreate) spawn->onCreate(*enemy, slot);
}
