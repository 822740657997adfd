/*
 * Turns the pointer's place on the screen into a world position and then a cell. `Start` must have
 * run, since it fetches the map and the camera.
 */
#include "battle/ship/tiles/TileColorSetter.h"

#include "engine/input/Input.h"

using namespace engine;

void TileColorSetter::Start() {
    _tileMap = Node().Get<TileMap>();
    _mainCam = Camera::Main();
}

void TileColorSetter::SetTileColorOfMousePos(Color color) {
    SetTileColor(_tileMap->WorldToCell(_mainCam->ScreenToWorld(Input::PointerPosition())), color);
}
