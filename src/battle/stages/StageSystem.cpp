/*
 * Runs a chapter stage by stage. `SetupStage` picks the waves of a stage and arms the timer, which
 * calls `CreateNextEnemyGroup` for one wave after another; `CompleteStage` counts the groups down
 * and, after the last, raises `OnCompleteSpawnEnemy`. `CheckBossStage` either calls for a boss or
 * goes straight to `NextStage`, which pays out and sets up the stage that follows. The tables must
 * be loaded by `LoadGameStageData` before the first setup.
 */
#include "battle/stages/StageSystem.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"

namespace {

constexpr float kPercent = 0.01f;
constexpr float kRebirthPointsPerExp = 0.1f;

bool HasGroup(const StageWave& wave) {
    return wave.groupCode >= 0;
}

}  // namespace

void StageSystem::Awake() {
    _effectSpawner = Node().Get<StageEffectSpawner>();
    _effectSpawner->Init();
    // The timer only receives frames while the stage is in play, so no new group is called for
    // after `ResetStage`.
    _createEnemyTimer.SetTimerUpdateObservable(
        Node().Frames().Where([this] { return _stageState == StageState::Play; }), [this] { CreateNextEnemyGroup(); });
}

void StageSystem::LoadGameStageData(int stageType) {
    const GameDataManager& tables = *GameDataManager::GetInstance();
    _enemyPatternGroup = tables.RequireData<EnemyPatternGroup>("EnemyPatternGroup.json");
    _stageData = ReadStages(tables, stageType);
    // Set last, so if reading the stages throws, the type still belongs to the stages that are
    // held.
    _stageType = stageType;
}

std::string StageSystem::StagesFile(int stageType) {
    return fmt::format("StageData{}.json", stageType);
}

StageData StageSystem::ReadStages(const GameTables& tables, int stageType) {
    const std::string file = StagesFile(stageType);
    StageData stages = tables.RequireData<StageData>(file);
    // One empty column is enough to get here, as `Count` takes the shortest.
    if (stages.Count() == 0) GameTables::ThrowUnusable(file, "it has no stages");
    return stages;
}

void StageSystem::SetupStage(int stage) {
    stage = std::min(stage, LastStage());
    _currentStageIndex = stage;
    StageMaxHp = 0.0f;
    if (stage < 0) return OnClearChapter.Raise();

    _stageState = StageState::Play;
    CurrentStage.Set(stage);
    _nowStageWaves = _enemyPatternGroup.Waves(_stageData.StageEnemyPattern[stage]);
    _nowEnemyGroup = 0;
    StageFactor.Set(_stageData.StageFactor[stage]);

    // The timer keeps the time it had counted when a stage was cut short.
    _nowTime += _nowStageWaves.front().spawnTime;
    _createEnemyTimer.Duration = _nowStageWaves.front().spawnTime;
    _createEnemyTimer.IsUpdate = true;

    // Only filled slots count, because `CompleteStage` is expected once for each group that is
    // created.
    _waveCount = static_cast<int>(std::ranges::count_if(_nowStageWaves, HasGroup));
    OnSetupMaxHp.Raise(StageMaxHp);
}

void StageSystem::CreateNextEnemyGroup() {
    // An empty slot gives its time to the next group.
    while (_nowEnemyGroup < _nowStageWaves.size() && !HasGroup(_nowStageWaves[_nowEnemyGroup])) ++_nowEnemyGroup;
    if (_nowEnemyGroup >= _nowStageWaves.size()) return;

    const StageWave wave = _nowStageWaves[_nowEnemyGroup];
    OnCreateEnemyGroup.Raise(wave.groupCode, wave.movePattern, wave.locationPattern, wave.intervalTime);
    if (++_nowEnemyGroup >= _nowStageWaves.size()) return;

    const float spawnTime = _nowStageWaves[_nowEnemyGroup].spawnTime;
    // Spawn times count from the start of the stage, the timer from the last group: times of 2, 5
    // and 9 give waits of 2, 3 and 4.
    _createEnemyTimer.Duration = spawnTime - _nowTime;
    _createEnemyTimer.NowTime = 0.0f;
    _createEnemyTimer.IsUpdate = true;
    _nowTime = spawnTime;
}

void StageSystem::CompleteStage() {
    if (--_waveCount > 0) return;
    _nowTime = 0.0f;
    OnCompleteSpawnEnemy.Raise();
}

void StageSystem::CheckBossStage() {
    if (!HasStage(_currentStageIndex)) return;
    const int boss = _stageData.StageBoss[_currentStageIndex];
    if (boss < 0) {
        NextStage();
    } else {
        OnCreateBoss.Raise(boss);
    }
}

void StageSystem::NextStage() {
    // A bullet that was still in flight can beat the boss of a stage that is already lost.
    if (_stageState != StageState::Play) return;

    const int stage = CurrentStage.Value();
    const int next = std::min(stage + 1, LastStage());
    // On the last stage `next` equals `stage`: no points are added, but the experience and the
    // reward still go out and the stage is set up again.
    if (next > stage) RebirthPoint.Set(engine::SaturatingAdd(RebirthPoint.Value(), GetRebirthPoint(stage)));
    OnClearStage.Raise(GetStageExp(stage));
    OnGetStageReward.Raise(_stageReward);
    CurrentStage.Set(next);
    SetupStage(next);
}

void StageSystem::PrevStage() {
    const int target = std::max(CurrentStage.Value() - 1, 0);
    if (target < CurrentStage.Value()) {
        CurrentStage.Set(target);
        // Must follow the change of `CurrentStage`, up to which it sums: going back from stage 3
        // to 2 leaves the points of stages 0 and 1.
        CalculateRebirthPoint();
    }
    SetupStage(target);
}

void StageSystem::ResetStage(bool isFailed, engine::Vec2 airplanePos) {
    _stageState = StageState::Stop;
    _nowTime = 0.0f;
    _waveCount = 0;
    _nowEnemyGroup = 0;
    _createEnemyTimer.IsUpdate = false;

    if (isFailed) {
        _effectSpawner->PlayBlackholeAnimation();
    } else {
        _effectSpawner->PlayTeleportAnimation(airplanePos);
    }
}

// The order of the products in these two decides what is cut off: 120 % of 50 is 59.

int StageSystem::GetStageExp(int stage) const {
    if (!HasStage(stage)) return 0;
    return engine::ToInt((_stageData.StageFactor[stage] * kPercent) * static_cast<float>(_stageData.StageExp[stage]));
}

int StageSystem::GetRebirthPoint(int stage) const {
    if (!HasStage(stage)) return 0;
    const auto exp = static_cast<float>(_stageData.StageExp[stage]);
    // 200 experience at a factor of 100 gives 20 points.
    return engine::ToInt((exp * kRebirthPointsPerExp) * (_stageData.StageFactor[stage] * kPercent));
}

void StageSystem::CalculateRebirthPoint() {
    int sum = 0;
    for (int stage = 0; stage < CurrentStage.Value(); ++stage) sum = engine::SaturatingAdd(sum, GetRebirthPoint(stage));
    RebirthPoint.Set(sum);
}
