#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/enemies/EnemyPool.h"
#include "foundation/framework/AddressableAssetLoader.h"

class EnemyEffectSpawner;

/// Marks the node under which the enemies are shown; their rigs animate themselves.
class EnemyAnimationController : public engine::Component {};

/// Spawns groups of enemies from pools below its node, keeps the list of those on the field, and
/// reports their shots, their deaths and the moment when none is left.
class EnemyManager : public engine::Component {
public:
    /// With the new enemy and its slot in the group.
    using SpawnListener = std::function<void(Enemy&, int)>;

    /// With the shot's heading and its bullet index.
    engine::Signal<Enemy&, float, int> OnAttackEnemy;
    /// Destroyed by damage.
    engine::Signal<Enemy&> OnDieEnemy;
    /// Taken off the field, for whatever reason.
    engine::Signal<Enemy&> OnKillEnemy;
    engine::Signal<> OnAllEnemydie;

    engine::Task<> Init();

    /// Spawns slot 0 in the next frame and another slot every `intervalTime` seconds; `onComplete`
    /// follows one interval after the last. An unknown group is logged, and complete in the next frame.
    const EnemyGroupData* CreateEnemyGroup(int groupCode, float intervalTime, SpawnListener onCreate,
                                           std::function<void()> onComplete);
    /// Empty when the kind has no record or no template.
    engine::Handle<Enemy> CreateEnemy(int index);
    /// In the order they were spawned.
    const std::vector<engine::Handle<Enemy>>& Enemies() const { return _enemies; }

    /// Raises `OnAllEnemydie` in the first frame without enemies, unless checking is switched off.
    void CheckEnemyCount();
    void SetCheckEnemyCount(bool isCheck) { _isCheckEnemyCount = isCheck; }
    void DisposeCheckEnemyCount() { _checkEnemyCountDisposable.End(); }
    void DisposeCreateEnemyCount() { _createEnemyIntervalDisposables.EndAll(); }

    /// Ends the fight: nothing more spawns, fires or is checked, but the enemies fly on.
    void ResetEnemy();
    /// Takes them all off the field, without a reward.
    void RemoveAllEnemy();
    void DieEnemy(Enemy& enemy, bool isDamagedDie);
    void KillEnemy(Enemy& enemy);

private:
    struct GroupSpawn {
        std::array<int, EnemyGroupData::kSlotCount> slots;
        float intervalTime;
        SpawnListener onCreate;
        std::function<void()> onComplete;
    };

    void ConnectEnemy(Enemy& enemy);
    void SpawnSlot(const std::shared_ptr<const GroupSpawn>& spawn, int slot);

    std::vector<engine::Handle<Enemy>> _enemies;
    engine::Handle<EnemyEffectSpawner> _enemyEffectSpawner;
    engine::OrderedMap<int, EnemyData> _enemyDatas;
    engine::OrderedMap<int, EnemyGroupData> _enemyGroupDatas;
    engine::OrderedMap<int, EnemyPool> _enemyPools;
    AddressableAssetObjectLoader<Enemy> _enemyPrefabLoader;
    engine::Subscription _checkEnemyCountDisposable;
    engine::Lifetime _createEnemyIntervalDisposables;
    bool _isCheckEnemyCount = true;
};
