#include "battle/camera/CameraController.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/input/GameInputController.h"

void Game_GalageManager::AddGameInputEvent() {
    _gameInputController->OnNotPressed.Connect(*_camController, &CameraController::EnableSwipe);
}
