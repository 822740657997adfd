/*
 * Watches the pointer each frame and raises an event while it rests on the piece it went down on.
 */
#include "battle/ship/tiles/TileInputController.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "foundation/util/SimpleRaycast2D.h"

using namespace engine;

namespace {

Handle<IHomeObject> ObjectUnderPointer() {
    return Tovren::SimplePhysics2D::SimpleRaycast2D::GetComponentMousePosition<IHomeObject>(*Camera::Main());
}

}  // namespace

void TileInputController::LongPressedInputUpdate() {
    _tileUpdate = EachFrame([this] { WatchPointer(); });
}

void TileInputController::WatchPointer() {
    if (Input::PointerPressed()) {
        _pressedObject = ObjectUnderPointer();
        _pressedPosition = Input::PointerPosition();
        _heldSeconds = 0.0f;
    }
    // A press that began on no piece stays ignored until the next press, even if the pointer
    // slides onto one.
    if (!Input::PointerHeld() || !_pressedObject) return;
    if (glm::distance(Input::PointerPosition(), _pressedPosition) >= kSlackPixels) return;

    _heldSeconds += Time::Delta();
    if (_heldSeconds <= kLongPressSeconds) return;
    // Cleared even if the check below fails, so another full second must pass before the next try.
    _heldSeconds = 0.0f;
    if (ObjectUnderPointer() == _pressedObject) OnLongPressedTile.Raise(_pressedObject);
}
