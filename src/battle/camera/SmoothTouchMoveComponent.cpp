/*
 * Drags its node by starting a new short tween toward the pointer on each frame that it is held.
 * `StartMove` records the grab offset, the frame callback registered in `Start` follows the
 * pointer or ends the drag, and `StopMove` tells its listeners before a return glide starts.
 */
#include "battle/camera/SmoothTouchMoveComponent.h"

#include "engine/input/Input.h"

using namespace engine;

void SmoothTouchMoveComponent::Start() {
    SmoothMovementUpdateObservable();
}

void SmoothTouchMoveComponent::StartMove() {
    _isMoved = true;
    _startPosition = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    _destination = Node().Position();
    _deltaPosition = _startPosition - _destination;
}

void SmoothTouchMoveComponent::StopMove() {
    _isMoved = false;
    OnStopMove.Raise();
    if (_isReturn) tween::Move(Node(), _returnPosition, kReturnSeconds).SetUnscaled();
}

void SmoothTouchMoveComponent::SetReturnMove(bool isReturn) {
    _isReturn = isReturn;
    _returnPosition = Node().Position();
}

void SmoothTouchMoveComponent::SmoothMovementUpdateObservable() {
    EachFrame([this, camera = Camera::Main()] {
        if (!_isMoved) return;
        if (Input::PointerReleased() || Input::TouchCount() >= 2) {
            StopMove();
        } else if (Input::PointerHeld()) {
            FollowPointer(*camera);
        }
    });
}

void SmoothTouchMoveComponent::FollowPointer(const Camera& camera) {
    Vec2 target = camera.ScreenToWorld(Input::PointerPosition()) - _deltaPosition;
    // Grabbed 30 units right of its position, with the pointer now at x = 720, it asks for 690 and
    // is held at 670.
    _destination = glm::clamp(target, -kReach, kReach);
    // The tweens of earlier frames run on beneath this one, and their overlap is the glide.
    tween::Move(Node(), _destination, MoveDuration).SetUnscaled();
}
