#pragma once

#include <memory>

#include "flow/ChapterBackgrounds.h"
#include "flow/hub/MainGameView.h"
#include "foundation/player/UserDataManager.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/rules/AbilityCalculator.h"
#include "foundation/rules/BuffCalculator.h"
#include "garage/elements/ElementDataManager.h"
#include "progression/missions/MissionHandler.h"
#include "progression/quests/QuestHandler.h"

class AirplaneBase;
class AirplaneManager;
class AnimalManager;
class AttackPatternDataLoader;
class BattleWiring;
class Boss;
class BossManager;
class BulletHandler;
class BulletManager;
class CameraController;
class Enemy;
class EnemyManager;
class GameInputController;
class GameStateHandler;
class HomeObjectManager;
class MergeHandler;
class MergeUtil;
class PlayerManager;
class QuestView;
class StageSystem;
class TutorialView;

namespace Tovren::Movement {
class MovementManager;
}

/// The hub of the game scene, and the one object that knows its managers, its views and the
/// player-data keys together. It starts them in order and connects their events; it has no rules
/// and no per-frame work of its own.
///
/// Each wiring has a source file in `wirings/`. Listeners run in the order they were connected, so
/// the order of the wirings, and of the lines inside them, matters.
class Game_GalageManager : public engine::Component {
public:
    Game_GalageManager();
    ~Game_GalageManager() override;

    engine::Handle<StageSystem> StageMgr;
    engine::Handle<PlayerManager> PlayerMgr;
    engine::Handle<BulletManager> BulletMgr;
    std::unique_ptr<::BulletHandler> BulletHandler;
    engine::Handle<EnemyManager> EnemyMgr;
    engine::Handle<BossManager> BossMgr;
    engine::Handle<AirplaneManager> AirplaneMgr;
    UserDataManager UserDataMgr;
    ElementDataManager ElementDataMgr;

    /// Fails, having saved nothing, when a table, record or asset is missing or unusable.
    engine::Task<> InitGalage();

private:
    /// A view lives as long as the hub, so the hub's listeners may hold on to it.
    template <class T>
    T& View(const std::string& path) const {
        return *_gameView->GetView<T>(path);
    }

    void Awake() override;
    void OnDestroy() override;

    // The start
    engine::Task<> InitManagers();
    void HandOutTables();
    void InitRules();
    void InitQuest();
    void InitGameStateHandler();
    void InitMergeAirplane();
    void SetMission();
    /// Registers the missions' keys, which depend on their table.
    void AddUserDataToGameData();
    engine::Task<> LoadBackground();
    void StartPlaying();
    void InitGameEvent();
    void ShowScene();
    static void PlayMusic();

    // Player data
    void LoadUserData();
    void LoadBoosts();
    void LoadResearch();
    void LoadAirplane();
    void LoadParts();
    void ConnectUserdata();
    void ConnectRewards();
    void ConnectSaving();
    void ConnectShipSaving();
    void ConnectResearch();
    void ConnectFollowers();
    void ConnectMissionData();
    /// The key, to be followed by a property's number, of a ship's research levels.
    static const std::string& PropertyLevelKey(AirplaneType type);
    /// Within the ship's table: a level without a row would leave the ship no health, or no pause between shots.
    int SavedPropertyLevel(AirplaneType type, int property) const;
    /// One plus the total percentage of a buff.
    float BuffFactor(BuffType type) const;
    void GrantGold(float gold);

    // The wirings
    void AddPlayerEvent();
    void AddBulletHandler();
    void AddAirplaneEvent();
    void ConnectAirplaneScreens();
    void ArmTurrets(AirplaneBase& ship);
    void FitOutAirplane(AirplaneBase& ship);
    void FurnishAirplane(AirplaneBase& ship);
    void SendAirplaneIntoBattle(AirplaneBase& ship);
    void AddEnemyEvent();
    void AddBossEvent();
    void AddMergeHandlerEvent();
    void ConnectAutomaticMerging();
    void ConnectBoostTimers();
    void ConnectFighterCounts();
    void AddAnimalEvent();
    void AddEventElement();
    void AddEventDebugView();
    void AddEventTopUiView();
    void RecordBestStage(int stage);
    void AddFurnitureEvent();
    void AddStageMgrEvent();
    void AddEventBottomUiView();
    void AddGameInputEvent();
    void AddGameStateEvent();
    void SetInteractive(bool isInteractive);
    void AddAdsEvent();
    void AddDisableViewEvent();
    void AddReturnViewEvent();
    void AddQuestEvent();
    void ConnectGuidance(QuestView& view);
    void GuideToMenu(int questType);
    void GuideInsideMenu(int questType);
    void AddMissionEvent();
    void AddTutorialEvent();
    void TeachCreating(TutorialView& tutorial);
    void TeachMerging(TutorialView& tutorial);
    void TeachTopGradeMerging(TutorialView& tutorial);
    void PresentPair(TutorialView& tutorial, int grade);
    void FollowNextSupplyShip(TutorialView& tutorial);
    void TeachSupplyShip(TutorialView& tutorial);
    void TeachMenu(TutorialView& tutorial);
    void TeachTurningMenu(TutorialView& tutorial);
    void EndTutorial();
    void AddShopEvent();

    engine::Handle<AnimalManager> _animalMgr;
    engine::Handle<HomeObjectManager> _homeObjMgr;
    engine::Handle<MainGameView> _gameView;
    engine::Handle<Tovren::Movement::MovementManager> _movementMgr;
    engine::Handle<CameraController> _camController;
    engine::Handle<GameInputController> _gameInputController;
    std::unique_ptr<GameStateHandler> _gameStateHandler;
    std::unique_ptr<MergeHandler> _mergeHandler;
    std::unique_ptr<MergeUtil> _mergeUtil;
    std::unique_ptr<AttackPatternDataLoader> _attackPatternDataLoader;
    std::unique_ptr<BattleWiring> _battleWiring;
    QuestHandler _questHandler;
    MissionHandler _missionHandler;
    AbilityCalculator _abilityCalculator;
    BuffCalculator _buffCalculator;
    ChapterBackgrounds _backgrounds;
    engine::Subscription _retargeting;
    /// Owns the waits of the current quest's guidance, so that none of them disturbs the next one's.
    engine::Lifetime _guidance;
};
