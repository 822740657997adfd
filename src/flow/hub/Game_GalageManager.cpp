/*
 * Brings the game scene up in stages and joins its parts. `Awake` finds the managers and builds
 * the handlers that work on them. `InitGalage`, awaited by `GameManager`, then initialises the
 * managers, passes their tables to the views, loads the rules and only after that the player's
 * data. `StartPlaying` corrects the saved choices, connects the events, sets up the stage and
 * uncovers the screen. A step that throws stops those after it, so each can count on the earlier
 * ones having succeeded.
 */
#include "flow/hub/Game_GalageManager.h"

#include "battle/bosses/BossManager.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/bullets/BulletManager.h"
#include "battle/camera/CameraController.h"
#include "battle/enemies/AttackPatternDataLoader.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/movement/MovementManager.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/BattleWiring.h"
#include "battle/stages/StageSystem.h"
#include "engine/draw/Camera.h"
#include "flow/hub/GameStateHandler.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/sound/AudioManager.h"
#include "garage/board/MergeEffectSpawner.h"
#include "garage/board/MergeHandler.h"
#include "garage/boosts/MergeUtil.h"
#include "garage/crew/AnimalManager.h"
#include "garage/fighters/MergeObject.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "garage/input/GameInputController.h"
#include "garage/input/MergeInputController.h"
#include "platform/Preferences.h"
#include "platform/Readiness.h"
#include "progression/research/ResearchView.h"
#include "progression/supply/SupplyShipView.h"
#include "progression/tutorial/TutorialView.h"
#include "screens/bars/BottomUiView.h"
#include "screens/popups/CommonRewardView.h"
#include "services/cloud/GpgsManager.h"

namespace {
constexpr float kFailedStageSeconds = 2.5f;
constexpr const char* kMusic = "Sunshine";
}  // namespace

// Defined here because the header only declares the classes held by `std::unique_ptr`, and
// destroying them needs their full definitions.
Game_GalageManager::Game_GalageManager() = default;
Game_GalageManager::~Game_GalageManager() = default;

void Game_GalageManager::Awake() {
    StageMgr = engine::Scene::Find<StageSystem>();
    AirplaneMgr = engine::Scene::Find<AirplaneManager>();
    BossMgr = engine::Scene::Find<BossManager>();
    _gameView = engine::Scene::Find<MainGameView>();
    _gameInputController = engine::Scene::Find<GameInputController>();
    _movementMgr = engine::Scene::Find<Tovren::Movement::MovementManager>();
    _animalMgr = engine::Scene::Find<AnimalManager>();
    _homeObjMgr = engine::Scene::Find<HomeObjectManager>();
    // These three are looked for beneath the hub's own node, unlike the ones above, which may be
    // anywhere in the scene.
    PlayerMgr = Node().FindInChildren<PlayerManager>();
    BulletMgr = Node().FindInChildren<BulletManager>();
    EnemyMgr = Node().FindInChildren<EnemyManager>();
    _camController = engine::Camera::Main()->Node().Get<CameraController>();

    MergeEffectSpawner& mergeEffects = *engine::Scene::Find<MergeEffectSpawner>();
    // The member has the same name as its class and hides it, hence the `::`.
    BulletHandler = std::make_unique<::BulletHandler>(*BulletMgr);
    _attackPatternDataLoader = std::make_unique<AttackPatternDataLoader>();
    // Comes after the bullet handler and the pattern loader, because both are dereferenced here.
    _battleWiring = std::make_unique<BattleWiring>(*this, *StageMgr, *EnemyMgr, *BossMgr, *BulletHandler, *_movementMgr,
                                                   *_attackPatternDataLoader);
    _mergeHandler = std::make_unique<MergeHandler>(*engine::Scene::Find<MergeInputController>(), mergeEffects);
    mergeEffects.Init();
}

// Whatever listens to the long-lived services is owned by the hub or its parts, and ends with them.
void Game_GalageManager::OnDestroy() {
    UserData::Dispose();
    _missionHandler.Dispose();
    _questHandler.Dispose();
    // Made only in `InitMergeAirplane`, so it is still null when the start failed before that.
    if (_mergeUtil) _mergeUtil->Dispose();
}

engine::Task<> Game_GalageManager::InitGalage() {
    co_await InitManagers();
    HandOutTables();
    InitRules();
    // Has to follow `InitRules`, which registers the missions' keys; otherwise they would be
    // unknown while the data is read.
    UserData::LoadAllUserData();
    co_await LoadBackground();
    // `StartPlaying` writes to the store as it goes. Grouping its writes means that an exception
    // halfway through leaves none of them behind.
    platform::Preferences::AllOrNothing([this] { StartPlaying(); });
    // Connected last, so that data arriving from the cloud cannot run `LoadUserData` before
    // `StartPlaying` has connected the listeners it feeds.
    GpgsManager::GetInstance()->OnCompleteLoadData.Connect(*this, &Game_GalageManager::LoadUserData);
}

engine::Task<> Game_GalageManager::InitManagers() {
    co_await _gameView->Init();
    co_await EnemyMgr->Init();
    co_await PlayerMgr->InitPlayerManager();
    co_await BulletMgr->LoadBulletAsset();
    co_await AirplaneMgr->Init();
    co_await BossMgr->Init();
    co_await _animalMgr->Init();
    co_await _homeObjMgr->Init();
    ElementDataMgr.Init();
    _movementMgr->Init();
    BulletHandler->InitEvent();
}

// The tables belong to managers that `InitManagers` has initialised, so this cannot run before it.
void Game_GalageManager::HandOutTables() {
    auto& research = View<ResearchView>("View/Research");
    research.SetAirplaneDatas(AirplaneMgr->AirplaneDatas());
    research.InitMergeTypeData(PlayerMgr->MergeTypeData(), PlayerMgr->MergeUpgradeData());
    View<SupplyShipView>("View/SupplyShip")
        .SetData(_homeObjMgr->HomeObjectDatas(), ElementDataMgr.ElementDatas, _animalMgr->AnimalData());
}

void Game_GalageManager::InitRules() {
    InitQuest();
    InitGameStateHandler();
    InitMergeAirplane();
    _missionHandler.Load("MissionData.json");
    SetMission();
    _attackPatternDataLoader->LoadGameAttackPatternData();
    _questHandler.Load("QuestData.json");
    _movementMgr->LoadGameMovementData();
    UserDataMgr.LoadGameLevelupData();
    _buffCalculator.LoadData();
    // Needs the mission table loaded above, from which the keys are made.
    AddUserDataToGameData();
}

void Game_GalageManager::InitGameStateHandler() {
    _gameStateHandler = std::make_unique<GameStateHandler>(kFailedStageSeconds);
    _gameStateHandler->Init(*PlayerMgr);
}

// The merge handler and the boosts both run on the frames of the hub's node.
void Game_GalageManager::InitMergeAirplane() {
    _mergeHandler->SetMergeUpdateObservable(Node().Frames());
    _mergeHandler->MergeCreatePosition = View<BottomUiView>("View/Bottom").MergeButtonPosition();
    _mergeUtil = std::make_unique<MergeUtil>();
    _mergeUtil->SetTimerUpdateObservable(Node().Frames());
    auto& store = UserData::IntData();
    // `LoadAllUserData` comes later in the start, so the player manager is handed the store's
    // entry for each grade's key rather than a level read with `GetValue`.
    for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade)
        PlayerMgr->InitMergeAirplaneLevel(
            grade, store.DataDictionary.At(UserDataFormat<int>::NumberedKey(UserKeys::kMergeLevel, grade)));
}

engine::Task<> Game_GalageManager::LoadBackground() {
    co_await _backgrounds.Load();
    // Only the saved chapter's sky is made, unlike in chapter select, where the player can switch
    // between them.
    _backgrounds.Instantiate(SavedChapter()).SetActive(true);
}

void Game_GalageManager::StartPlaying() {
    auto& store = UserData::IntData();
    // A stored stage of -1 becomes 0. The corrected stage, chapter and ship type are written back
    // below, so that later readers of the store see the same values as this method.
    const int stage = std::max(store.GetValue(UserKeys::kStageValue), 0);
    const int chapter = SavedChapter();
    store.SetValue(UserKeys::kStageValue, stage);
    store.SetValue(UserKeys::kStageType, chapter);
    store.SetValue(UserKeys::kAirplaneType, static_cast<int>(SavedAirplaneType()));
    _buffCalculator.SetStageBuff(chapter);

    // The events are connected before the data is loaded, so that what loading raises finds its
    // listeners.
    InitGameEvent();
    LoadUserData();
    ConnectUserdata();
    _gameView->InitAlarm();

    PlayerMgr->LoadMergeAirplane(UserData::MergePositionData().GetValue(UserKeys::kMergePosition));
    // The chapter's stages must be loaded before one of them can be set up.
    StageMgr->LoadGameStageData(chapter);
    StageMgr->SetupStage(stage);
    StageMgr->CalculateRebirthPoint();
    PlayerMgr->CreateMergeAirplaneToUserData();
    ShowScene();
    View<CommonRewardView>("View/CommonReward")
        .SetData(_homeObjMgr->HomeObjectDatas(), ElementDataMgr.ElementDatas, _animalMgr->AnimalData());
    // Comes last, because a resumed tutorial may act at once and needs the stage, the fighters and
    // the listeners in place.
    View<TutorialView>("View/Tutorial").TutorialCheck();
}

// Meant to run once per scene: a second call would connect the listeners again, and they would
// then respond twice to one event.
void Game_GalageManager::InitGameEvent() {
    AddPlayerEvent();
    AddBulletHandler();
    AddAirplaneEvent();
    AddEnemyEvent();
    AddBossEvent();
    AddMergeHandlerEvent();
    AddAnimalEvent();
    AddEventElement();
    AddEventDebugView();
    AddEventTopUiView();
    AddFurnitureEvent();
    AddStageMgrEvent();
    AddEventBottomUiView();
    AddGameInputEvent();
    AddGameStateEvent();
    AddAdsEvent();
    AddDisableViewEvent();
    AddReturnViewEvent();
    AddQuestEvent();
    AddMissionEvent();
    AddTutorialEvent();
    AddShopEvent();
}

void Game_GalageManager::ShowScene() {
    // Unscaled, since a resumed tutorial may stop time straight away.
    _gameView->FadeBlackView(0.0f, BlackView::kFadeSeconds).SetUnscaled().OnComplete(*this, [this] {
        BlackView::GetInstance()->CloseLoadingText();
        // Reported only when the fade has finished, so the game does not count as ready while the
        // screen is still black.
        platform::ReportGameReady(*this);
    });
    // The audio service outlives the scene, so the tune may still be playing; it is then left to
    // run on instead of starting over.
    if (!AudioManager::GetInstance()->IsPlaying(AudioSourceType::Background, kMusic)) PlayMusic();
}

void Game_GalageManager::PlayMusic() {
    AudioManager::GetInstance()->Play(AudioSourceType::Background, kMusic, true);
}
