#pragma once

#include "battle/stages/StageData.h"
#include "battle/stages/StageEffectSpawner.h"
#include "foundation/records/GameLimits.h"
#include "foundation/records/RewardData.h"
#include "foundation/util/Timer.h"

class GameTables;

/// Runs the stages of one chapter. It calls for each enemy group at its time and for the boss after
/// them, pays for a cleared stage and sets up the next. It knows no manager: the hub answers its
/// events and reports back. The chapter's last stage repeats.
class StageSystem : public engine::Component {
public:
    /// `Stop` lasts from a failure or a return to the next set-up.
    enum class StageState { Play, Stop };

    /// The number of chapters.
    static constexpr int StageCount = kChapterCount;

    /// With the group's code, its movement pattern, its location pattern and the seconds between its enemies.
    engine::Signal<int, int, int, float> OnCreateEnemyGroup;
    engine::Signal<> OnCompleteSpawnEnemy;
    engine::Signal<int> OnCreateBoss;
    /// With the stage's experience.
    engine::Signal<int> OnClearStage;
    engine::Signal<const RewardData&> OnGetStageReward;
    /// Only when a negative stage is set up.
    engine::Signal<> OnClearChapter;
    /// At the end of every set-up.
    engine::Signal<float> OnSetupMaxHp;

    /// Counted from 0; -1 until the first set-up.
    engine::Observable<int> CurrentStage{-1};
    /// The percentage that scales the enemies' hit points, all hostile damage and the gold.
    engine::Observable<float> StageFactor;
    /// The sum over the stages before the current one.
    engine::Observable<int> RebirthPoint;
    float StageMaxHp = 0.0f;

    void LoadGameStageData(int stageType);
    /// The file of a chapter's stages.
    static std::string StagesFile(int stageType);
    /// A chapter's stages, as `LoadGameStageData` takes them. Throws `engine::Error` when the file is
    /// unusable or has no stages.
    static StageData ReadStages(const GameTables& tables, int stageType);
    /// The chapter that is loaded.
    int StageType() const { return _stageType; }
    int LastStage() const { return _stageData.Count() - 1; }
    bool HasStage(int stage) const { return stage >= 0 && stage <= LastStage(); }

    /// A stage beyond the chapter's end stands for its last one.
    void SetupStage(int stage);
    /// To be called for each group that has finished spawning.
    void CompleteStage();
    /// To be called when every enemy is gone.
    void CheckBossStage();
    /// Clears the stage, unless it has been failed or left.
    void NextStage();
    void PrevStage();
    /// Stops the stage and shows the black hole, or the beams around the ship.
    void ResetStage(bool isFailed, engine::Vec2 airplanePos);

    // Both give 0 for a stage that the chapter does not have.
    int GetStageExp(int stage) const;
    int GetRebirthPoint(int stage) const;
    void CalculateRebirthPoint();

    /// The listener hears the current stage at once, then every change.
    template <class Owner, class F>
    engine::Subscription SubscribeStage(Owner& owner, F listener) const {
        return CurrentStage.Connect(owner, std::move(listener));
    }

protected:
    void Awake() override;

private:
    void CreateNextEnemyGroup();

    engine::Handle<StageEffectSpawner> _effectSpawner;
    EnemyPatternGroup _enemyPatternGroup;
    StageData _stageData;
    RewardData _stageReward;
    int _stageType = 0;

    StageState _stageState = StageState::Play;
    int _currentStageIndex = 0;
    EnemyPatternGroup::Row _nowStageWaves;
    /// The next slot to spawn.
    std::size_t _nowEnemyGroup = 0;
    /// The groups that have not finished spawning.
    int _waveCount = 0;
    Timer _createEnemyTimer;
    /// The spawn time that the timer is waiting for.
    float _nowTime = 0.0f;
};
