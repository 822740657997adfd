/*
 * Three tables turn a boss index into a boss: its row names a pattern, whose normal state names
 * the template to instantiate. `OnCreateBoss` and `OnChangeMovement` are raised before the manager
 * hooks the boss's own death and state signals. `Init` has to finish before the first
 * `CreateBoss`, which reads the tables and the loaded templates.
 */
#include "battle/bosses/BossManager.h"

#include "foundation/data/GameDataManager.h"

namespace {

void Remove(Boss& boss) {
    boss.OnKill.Raise();
    boss.Node().Destroy();
}

}  // namespace

engine::Task<> BossManager::Init() {
    const GameDataManager& tables = *GameDataManager::GetInstance();
    _bossDatas = tables.GetTableKeepingLast("BossData.json", &BossData::Index);
    _bossPattern = tables.GetTableKeepingLast("BossPattern.json", &BossPattern::BossPatternCode);
    _bossStateDatas = tables.GetTableKeepingLast("BossStateData.json", &BossStateData::BossStateCode);
    co_await _bossLoader.LoadAssetsGameObject("Boss");
}

void BossManager::CreateBoss(int bossIndex) {
    const BossData& data = _bossDatas.At(bossIndex);
    const BossPattern& pattern = _bossPattern.At(data.BossPattern);
    const BossStateData& state = _bossStateDatas.At(pattern.BossNormalState);

    Boss& boss = *_bossLoader.GetAsset(state.BossName).Instantiate<Boss>(&Node());
    boss.Init();
    boss.SetData(data);
    boss.Pattern = pattern;
    boss.SetStateData(state);

    OnCreateBoss.Raise(boss);
    OnChangeMovement.Raise(boss, state.BossMovementPattern);

    InitBossLife(boss);
    boss.OnChangeState.Connect(*this, &BossManager::SetBossState);
    _bossList.emplace_back(boss);
}

void BossManager::SetBossState(Boss& boss, int state) {
    boss.SetStateData(_bossStateDatas.At(state));
    OnChangeMovement.Raise(boss, boss.StateData().BossMovementPattern);
}

void BossManager::ClearBoss() {
    // The list is emptied first, so whatever `OnKill` sets off finds no boss in it.
    for (const auto& boss : std::exchange(_bossList, {})) Remove(*boss);
}

void BossManager::InitBossLife(Boss& boss) {
    boss.OnDie.Connect(*this, [this, &boss] {
        // Off the list before `OnClearBoss`, so a listener that calls `ClearBoss` cannot remove
        // this boss a second time.
        std::erase(_bossList, engine::Handle(boss));
        OnClearBoss.Raise();
        Remove(boss);
    });
}
