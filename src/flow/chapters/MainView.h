#pragma once

#include <vector>

#include "battle/camera/CameraController.h"
#include "flow/ChapterBackgrounds.h"
#include "garage/elements/ElementDataManager.h"
#include "screens/views/GameViewBase.h"

class AirplaneBase;
class AirplaneManager;
class AnimalManager;
class HomeObjectManager;
struct AnimalInventoryData;

/// The chapter select scene: the player's ship lands in front of the chosen chapter's sky, and
/// flies off into the game scene when the launch is confirmed.
class MainView : public GameViewBase {
private:
    void Start() override;
    void OnDestroy() override;

    engine::Task<> Open();
    void LoadBackground();
    void SetAnimalEvent();
    void SetHomeObjectEvent();
    void LoadElement();
    const SpaceshipData& ShipRecord() const;
    void CreateAirplane();
    void SetUpAirplane(AirplaneBase& ship);
    void SetAirplanePilotCode(const AnimalInventoryData& inventoryData);
    void PlayArrival();
    void ConnectPanels();
    void ShowChapterBackground(int idx);
    void LaunchAnimation();
    void ChangeScene();

    engine::Handle<CameraController> _mainCam;
    /// Its anchored position is the point of the screen above which the ship rests.
    engine::Handle<engine::Node> _spaceBaseRect;
    std::vector<engine::Handle<engine::Node>> _backgroundObjs;
    engine::Handle<AirplaneManager> _airplaneMgr;
    engine::Handle<AnimalManager> _animalMgr;
    engine::Handle<HomeObjectManager> _homeObjMgr;
    engine::Vec2 _spaceBasePosition{0.0f};
    ChapterBackgrounds _bgLoader;
    ElementDataManager _elementMgr;
    int _selectStageType = 0;
    float _spaceUpPosition = 0.0f;

    ENGINE_FIELDS(GameViewBase, _mainCam, _spaceBaseRect)
};
