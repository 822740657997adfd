#pragma once

#include <vector>

#include "battle/bosses/Boss.h"
#include "foundation/framework/AddressableAssetLoader.h"

/// Makes the boss of a stage below its node, moves it on to its second state and reports its death.
/// Bosses are rare, so they are not pooled.
class BossManager : public engine::Component {
public:
    /// Listeners that subscribe to the boss's death here hear of it before the stage is cleared.
    engine::Signal<Boss&> OnCreateBoss;
    /// The boss needs a flight of that pattern.
    engine::Signal<Boss&, int> OnChangeMovement;
    /// A boss was beaten.
    engine::Signal<> OnClearBoss;

    engine::Task<> Init();

    /// Throws `engine::Error` when the tables do not describe that boss.
    void CreateBoss(int bossIndex);
    void SetBossState(Boss& boss, int state);
    /// Takes every boss off the field, unbeaten.
    void ClearBoss();
    const std::vector<engine::Handle<Boss>>& Bosses() const { return _bossList; }

private:
    void InitBossLife(Boss& boss);

    engine::OrderedMap<int, BossData> _bossDatas;
    engine::OrderedMap<int, BossPattern> _bossPattern;
    engine::OrderedMap<int, BossStateData> _bossStateDatas;
    AddressableAssetObjectLoader<Boss> _bossLoader;
    std::vector<engine::Handle<Boss>> _bossList;
};
