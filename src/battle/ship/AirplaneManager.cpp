/*
 * Loads the tables and assets for the three ship sizes and sees the one current ship through its
 * life. `Init` must have finished before `CreateAirplane`, which rents a ship from its size's
 * pool, hangs the interior camera on it and announces it. From then on the pilot, level, element
 * and theme calls are looked up where needed and passed on to that ship. The two animations take
 * it out of the field and back, and need a ship to exist.
 */
#include "battle/ship/AirplaneManager.h"

#include "battle/ship/Airplane.h"
#include "engine/input/Input.h"
#include "foundation/data/GameDataManager.h"

using namespace engine;

namespace {

constexpr std::array kSizes{AirplaneType::Small, AirplaneType::Middle, AirplaneType::Big};
// `SubscribeAirplanePropertyLevel` picks a field by its place here, so another order would swap
// the stats.
constexpr std::array kProperties{&AirplaneData::damage, &AirplaneData::attackSpeed, &AirplaneData::hp};

constexpr float kRestingHeight = -700.0f;
constexpr float kFlightSeconds = 2.0f;
constexpr float kBlackholeDegrees = 720.0f;

}  // namespace

Task<> AirplaneManager::Init() {
    InitData();
    if (Cam1) {
        std::array cameras{Cam1, Cam2, Cam3};
        for (AirplaneType type : kSizes) {
            const Handle<Camera>& camera = cameras[static_cast<int>(type)];
            // Noted before a ship takes the camera along and zooms it; `AttachCamera` goes back to
            // these values.
            _cameraHomes[type] = {camera, camera->Node().Position(), camera->OrthographicSize()};
        }
    }

    AddressableAssetObjectLoader<AirplaneBase> ships;
    co_await _wallLoader.LoadAssets("Wall");
    co_await ships.LoadAssetsGameObject("Airplane");
    co_await _outsideSpriteLoader.LoadAssets("AirplaneSprite");
    co_await _headLoader.LoadAssets("AirplaneHead");
    co_await _elementLoader.LoadAssetsGameObject("Element");

    // `try_emplace` in `CreatePool` leaves an existing pool alone, so a repeated `Init` has to
    // clear the old ones to use the new templates.
    _airplanePools.clear();
    for (AirplaneType type : kSizes)
        CreatePool(type, ships.GetAsset(fmt::format("Airplane{}", static_cast<int>(type))));
}

void AirplaneManager::InitData() {
    auto tables = GameDataManager::GetInstance();
    // The same rows twice: by code for the default pilot, by animal for `SetPilot`.
    _pilotDatas = tables->GetTable("PilotData.json", &PilotData::code);
    _animalIndexPilotData = tables->GetTable("PilotData.json", &PilotData::animalIndex);
    for (AirplaneType type : kSizes) {
        std::string file = fmt::format("Grade{}SpaceshipData.json", static_cast<int>(type) + 1);
        _airplaneDatas[type] = tables->GetTable(file, &AirplaneData::index);
    }
    SpaceshipData = tables->GetTable("SpaceshipData.json", &::SpaceshipData::index);
}

void AirplaneManager::CreatePool(AirplaneType type, Template prefab) {
    auto& pool = _airplanePools.try_emplace(type, Node(), prefab).first->second;
    pool.OnCreateInstance.Connect(*this, [this](AirplaneBase& ship) {
        // First, as it finds the element part and the background that the next lines fill in.
        ship.Init();
        ship.Element()->ElementAssets = _elementLoader;
        ship.SetWallLoader(_wallLoader);
        if (auto* big = dynamic_cast<Airplane*>(&ship)) big->SetOutsideObjectLoader(_outsideSpriteLoader, _headLoader);
    });
}

void AirplaneManager::CreateAirplane(AirplaneType type) {
    auto pool = _airplanePools.find(type);
    // Checked before the old ship goes, so that an unknown size leaves it in place.
    if (pool == _airplanePools.end()) throw Error(fmt::format("There is no ship of size {}", static_cast<int>(type)));
    if (MainAirplane) DestroyAirplane();

    MainAirplane = pool->second.Rent();
    MainAirplane->SetType(type);
    _airplaneScale = MainAirplane->Node().LocalScale();
    // `AttachCamera` and `FindLevel` go by this, so it is set before the camera and before the
    // listeners ask for levels.
    _curAirplaneType = type;
    if (Cam1) AttachCamera();
    OnCreateAirplane.Raise(*MainAirplane);
}

void AirplaneManager::DestroyAirplane() {
    MainAirplane->SetCameraParent();
    for (const auto& [type, home] : _cameraHomes) home.camera->Node().SetActive(false);
    OnDestroyAirplane.Raise(*MainAirplane);
    MainAirplane->OnKill.Raise();
    MainAirplane->Node().Destroy();
}

void AirplaneManager::AttachCamera() {
    const CameraHome& home = _cameraHomes.at(_curAirplaneType);
    engine::Node& node = home.camera->Node();
    node.SetParent(&MainAirplane->Node());
    node.SetPosition(home.position);
    node.SetActive(true);
    // Its last ship may have left it zoomed in, on the way into the black hole.
    home.camera->SetOrthographicSize(home.size);
    // Derives the zoom from the camera's present size, so the size has to be restored first: one
    // left at 0 would stay 0 at any scale.
    MainAirplane->SetAirplaneCam(*home.camera);
}

void AirplaneManager::SetPilot(int animalIndex) {
    if (!MainAirplane) return;
    const PilotData* pilot = _animalIndexPilotData.Find(animalIndex);
    MainAirplane->SetPilotCode(pilot ? *pilot : _pilotDatas.At(kDefaultPilot));
    OnResetPilot.Raise(0);
}

void AirplaneManager::ResetPilot() {
    if (MainAirplane) MainAirplane->SetPilotCode(_pilotDatas.At(kDefaultPilot));
    OnResetPilot.Raise(0);
}

const AirplaneData* AirplaneManager::FindLevel(int level) const {
    return MainAirplane ? _airplaneDatas.At(_curAirplaneType).Find(level) : nullptr;
}

void AirplaneManager::SubscribeAirplanePropertyLevel(int property, int level) {
    const AirplaneData* row = FindLevel(level);
    if (!row) return;
    // Only one field is copied, so the three stats can stand at different levels: property 1 at
    // level 7 takes that row's interval and leaves damage and hit points alone.
    if (property >= 0 && property < std::ssize(kProperties)) {
        auto field = kProperties[property];
        MainAirplane->Data.*field = row->*field;
    }
    MainAirplane->UpdateData();
}

void AirplaneManager::SetMinLevel(int minLevel) {
    if (const AirplaneData* row = FindLevel(minLevel)) MainAirplane->SetAirplaneData(*row);
}

void AirplaneManager::ChangeAirplaneElement(int batchIdx, int inventoryIdx, const ElementData* data) {
    if (MainAirplane) MainAirplane->Element()->SetEquipElement(batchIdx, inventoryIdx, data);
}

void AirplaneManager::ChangeAirplaneTheme(int themeCode) {
    if (MainAirplane) MainAirplane->ChangeTheme(themeCode);
}

void AirplaneManager::BlackholeAnimation() {
    engine::Node& ship = MainAirplane->Node();
    tween::Move(ship, Vec2(0.0f), kFlightSeconds);
    tween::Scale(ship, 0.0f, kFlightSeconds);
    tween::Rotate(ship, kBlackholeDegrees, kFlightSeconds, tween::Turn::Beyond360);
    MainAirplane->StopMovement();
}

void AirplaneManager::BatchAnimation() {
    engine::Node& ship = MainAirplane->Node();
    ship.SetPosition({0.0f, -kScreenSize.y});
    // The black hole has shrunk the ship to 0 and turned it; this and the angle below undo that.
    ship.SetLocalScale(_airplaneScale);
    tween::MoveY(ship, kRestingHeight, kFlightSeconds);
    ship.SetAngle(0.0f);
    MainAirplane->ResetAirplane();
    HpScale = 1.0f;
}
