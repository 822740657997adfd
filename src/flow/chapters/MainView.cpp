/*
 * Runs the chapter select scene from loading to departure. `Start` hands the coroutine `Open` to a
 * watcher that reports a failure; `Open` loads tables and assets one after another, then connects
 * listeners, creates the ship and starts its arrival, whose last step opens the result panel. From
 * there the panels' events take over: choosing a chapter swaps the sky and remembers the index,
 * and a launch flies the ship off, stores the choice and changes scene.
 */
#include "flow/chapters/MainView.h"

#include <array>

#include "battle/ship/AirplaneManager.h"
#include "engine/draw/Camera.h"
#include "flow/StartFailure.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/records/GameLimits.h"
#include "foundation/records/SceneNames.h"
#include "foundation/text/TextManager.h"
#include "garage/crew/AnimalManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "progression/rebirth/ResultView.h"
#include "progression/rebirth/StageAdsPopup.h"
#include "services/analytics/FirebaseManager.h"

namespace {

/// By ship size.
constexpr std::array kRestingHeights = {250.0f, 300.0f, 350.0f};
constexpr float kArrivalY = 1500.0f;
constexpr float kArrivalSeconds = 2.0f;
constexpr float kPauseSeconds = 0.5f;
// Longer than the countdown and the departure together, 2 + 6 = 8 seconds, so the shaking does not
// stop before the ship is gone.
constexpr float kRumbleSeconds = 10.0f;
constexpr float kCountdownSeconds = 2.0f;
constexpr float kDepartureY = 2000.0f;
constexpr float kDepartureSeconds = 6.0f;

}  // namespace

void MainView::Start() {
    StartFailure::Watch(*this, Open());
}

void MainView::OnDestroy() {
    // Tweens still under way would otherwise go on moving nodes of a scene that is being torn
    // down.
    engine::tween::KillAll();
}

engine::Task<> MainView::Open() {
    // The landing height is measured from this world point, which is taken only once. Swiping and
    // zooming are then turned off, so that the player cannot move the view away from it.
    _spaceBasePosition = _mainCam->Node().Get<engine::Camera>()->ScreenToWorld(_spaceBaseRect->AnchoredPosition());
    _mainCam->DisableSwipe();
    _mainCam->DisableZoom();
    GameDataManager::GetInstance()->Init();
    _airplaneMgr = engine::Scene::Find<AirplaneManager>();
    _animalMgr = engine::Scene::Find<AnimalManager>();
    _homeObjMgr = engine::Scene::Find<HomeObjectManager>();
    UserData::InitUserData();
    UserData::LoadAllUserData();

    co_await GameDataManager::GetInstance()->LoadGameData();
    // The loading scene has read them, unless a developer started the game with this scene.
    if (!TextManager::GetInstance()->IsLoaded.Value()) TextManager::GetInstance()->LoadTextData();
    co_await _airplaneMgr->Init();
    co_await GameViewBase::Init();
    co_await _bgLoader.Load();
    co_await _animalMgr->Init();
    co_await _homeObjMgr->Init();

    // The inventories are subscribed before `CreateAirplane`, because `SetUpAirplane` reads the
    // crew's and places the furniture. `LoadElement` and `PlayArrival` come after it, since both
    // need the ship. The panels can be connected last: the arrival opens the first of them only
    // seconds later.
    SetAnimalEvent();
    SetHomeObjectEvent();
    LoadBackground();
    CreateAirplane();
    LoadElement();
    PlayArrival();
    ConnectPanels();
    FirebaseManager::FirstLogEvent(FunnelEvents::kSelectChapter);
}

// Adds one hidden sky per chapter in ascending order, so that an index into `_backgroundObjs` is a
// chapter number.
void MainView::LoadBackground() {
    for (int chapter = 0; chapter < kChapterCount; ++chapter)
        _backgroundObjs.emplace_back(_bgLoader.Instantiate(chapter))->SetActive(false);
}

void MainView::SetAnimalEvent() {
    _animalMgr->SubscribeAnimalInventoryData(UserData::AnimalInventory().GetValue(UserKeys::kAnimalInventory));
}

void MainView::SetHomeObjectEvent() {
    _homeObjMgr->SubscribeHomeObjectInventoryData(
        UserData::FurnitureInventory().GetValue(UserKeys::kFurnitureInventory));
    _homeObjMgr->OnBatch.Connect(
        *this, [this](HomeObject& piece) { _homeObjMgr->SetHomeObjectPosition(piece, SavedAirplaneType()); });
}

void MainView::LoadElement() {
    _elementMgr.Init();
    // Connected before the inventory is subscribed, so that a change raised while the stored parts
    // are taken in reaches the ship.
    _elementMgr.OnChangeEquipElement.Connect(*_airplaneMgr, &AirplaneManager::ChangeAirplaneElement);
    _elementMgr.SubscribeInventoryData(UserData::ElementInventory().GetValue(UserKeys::kElementInventory));
    // Or the tubes would also show what is equipped on the other ships.
    _elementMgr.UpdateAirplane(ShipRecord());
}

// Looks the record up by the current ship's type, so a ship must exist before this is called.
const SpaceshipData& MainView::ShipRecord() const {
    return _airplaneMgr->SpaceshipData.At(static_cast<int>(_airplaneMgr->MainAirplane->Type()));
}

void MainView::CreateAirplane() {
    // Connected first, so that the ship created next is fitted out by `SetUpAirplane` as well.
    _airplaneMgr->OnCreateAirplane.Connect(*this, &MainView::SetUpAirplane);
    _airplaneMgr->CreateAirplane(SavedAirplaneType());
    AirplaneBase& ship = *_airplaneMgr->MainAirplane;
    // Keeps x and lifts y to 1500, the height from which `PlayArrival` brings the ship down.
    ship.Node().SetPosition({ship.Node().Position().x, kArrivalY});
    ship.Init();
}

void MainView::SetUpAirplane(AirplaneBase& ship) {
    _animalMgr->SetAnimalParent(ship.Node());
    _homeObjMgr->OnChangeTheme.Connect(ship, &AirplaneBase::ChangeTheme);
    _homeObjMgr->CurrentSpaceshipData = ShipRecord();
    _homeObjMgr->SetHomeObjectParent(ship.HomeObjectParent());
    _homeObjMgr->BatchNewAirplaneInventory(ship.Type());
    ship.SetGageActive(false);
    // A ship of type 1 rests 300 above the base point. A type beyond the table's three entries
    // throws.
    _spaceUpPosition = kRestingHeights.at(static_cast<std::size_t>(ship.Type()));
    if (ship.Type() == AirplaneType::Big) SetAirplanePilotCode(*_animalMgr->InventoryData());
}

// The captain's seat yields a position in `Indexs`, not the pilot's code itself. An empty seat
// gives pilot 0.
void MainView::SetAirplanePilotCode(const AnimalInventoryData& inventoryData) {
    const std::optional<int> captain = inventoryData.Occupant({AirplaneType::Big, CrewSeat::kCaptain});
    _airplaneMgr->SetPilot(captain ? inventoryData.Indexs[*captain] : 0);
}

// The steps run one after another. Once the fade is over, the panel opens after 0.5 + 2 + 0.5 = 3
// seconds; the callbacks take no time.
void MainView::PlayArrival() {
    engine::Node& ship = _airplaneMgr->MainAirplane->Node();
    engine::Sequence(*this)
        .Append(FadeBlackView(0.0f, BlackView::kFadeSeconds))
        .AppendCallback([this] { _blackCanvas->CloseLoadingText(); })
        .AppendInterval(kPauseSeconds)
        .Append(engine::tween::MoveY(ship, _spaceBasePosition.y + _spaceUpPosition, kArrivalSeconds))
        .AppendInterval(kPauseSeconds)
        .AppendCallback([this] { EnableView("View/Result"); });
}

void MainView::ConnectPanels() {
    ResultView& result = *GetView<ResultView>("View/Result");
    StageAdsPopup& warpOffer = *GetView<StageAdsPopup>("View/StageAds");
    result.OnClickLaunchBtn.Connect(*this, &MainView::LaunchAnimation);
    result.OnClickChapterBtn.Connect(*this, &MainView::ShowChapterBackground);
    // The chapter is read when the offer is opened, not when this is connected, so the offer
    // matches the sky on show.
    result.OnShowAdsPopup.Connect(*this, [this, &warpOffer] { warpOffer.ShowPopup(_selectStageType); });
    result.ShowUserStageTypeBtn();
    warpOffer.OnClickLaunchBtn.Connect(*this, [this, &result] {
        result.Node().SetActive(false);
        LaunchAnimation();
    });
}

// With `idx` 2, sky 2 is shown and the others are hidden. The index is kept for the warp offer and
// for `ChangeScene`.
void MainView::ShowChapterBackground(int idx) {
    for (int chapter = 0; chapter < kChapterCount; ++chapter) _backgroundObjs[chapter]->SetActive(chapter == idx);
    _selectStageType = idx;
}

// The shaking starts at once and the ship 2 seconds later. The easing draws it back a little
// before it climbs, and the scene changes after 8 seconds in all.
void MainView::LaunchAnimation() {
    _mainCam->ShakePosition(kRumbleSeconds);
    engine::tween::MoveY(_airplaneMgr->MainAirplane->Node(), kDepartureY, kDepartureSeconds)
        .SetDelay(kCountdownSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(*this, [this] { ChangeScene(); });
}

void MainView::ChangeScene() {
    Node().SetActive(false);
    FadeBlackView(1.0f, BlackView::kFadeSeconds).OnComplete(*this, [this] {
        _blackCanvas->LoadSceneAfterTip(SceneNames::kGame);
    });
    // Written as soon as the fade has started, and so before its completion loads the game scene.
    UserData::IntData().SetValue(UserKeys::kStageType, _selectStageType);
    UserData::IntData().SetValue(UserKeys::kReturn, 0);
}
