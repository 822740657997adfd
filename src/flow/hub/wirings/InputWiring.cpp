/*
 * Routes presses in the scene: a supply ship opens its view and is then removed, so it cannot be
 * pressed twice, an animal is selected, and OnNotPressed reaches the camera's swipe.
 */
#include "battle/camera/CameraController.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/crew/AnimalManager.h"
#include "garage/input/GameInputController.h"

void Game_GalageManager::AddGameInputEvent() {
    _gameInputController->OnPressedDownSupplyShip.Connect(*this, [this](engine::Node& supplyShip) {
        _gameView->EnableView("View/SupplyShip");
        supplyShip.Destroy();
    });
    _gameInputController->OnPressedDownAnimal.Connect(*_animalMgr, &AnimalManager::SelectAnimal);
    _gameInputController->OnNotPressed.Connect(*_camController, &CameraController::EnableSwipe);
}
