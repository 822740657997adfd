#include "garage/fighters/PlayerController.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Pointer.h"

using namespace engine;

namespace {

constexpr float kSlideStep = 40.0f;
constexpr int kMaxSlideSteps = 10;
constexpr float kSlideSeconds = 0.25f;

/// The nearest point on the way to the screen's middle row that no control covers. There is none
/// behind a whole screen, which will close again.
std::optional<Vec2> UncoveredPointNear(Vec2 position) {
    const Handle<Camera> camera = Camera::Main();
    const float step = position.y < camera->Node().Position().y ? kSlideStep : -kSlideStep;
    for (int i = 0; i <= kMaxSlideSteps; ++i, position.y += step)
        if (!Pointer::IsOverUi(camera->WorldToScreen(position))) return position;
    return std::nullopt;
}

}  // namespace

void PlayerController::InitPlayerController() {
    _attackTimer.SetDuration(kDefaultAttackSeconds);
    _attackTimer.SetTimerUpdateObservable(Node().Frames());
    _attackTimer.IsUpdate = true;
    _attackTimer.IsLoop = AttackType == PlayerAttackType::Normal;
    _movementComp = Node().Get<SmoothTouchMoveComponent>();
    _movementComp->OnStopMove.Connect(*this, &PlayerController::StopMove);
    _playerSpriteRenderer = Node().Get<SpriteRenderer>();
}

void PlayerController::StartMovement() {
    if (!_movementComp->IsMoved()) _playerSpriteRenderer->SetOrder(_playerSpriteRenderer->Order() + 1);
    _movementComp->StartMove();
}

void PlayerController::StopMovement() {
    if (_movementComp->IsMoved()) _movementComp->StopMove();
}

void PlayerController::DisablePlayer() {
    _playerSpriteRenderer->SetColor(kDisableColor);
    _flames->SetActive(false);
}

void PlayerController::ResetPlayer() {
    _playerSpriteRenderer->SetColor(Color::White());
    _flames->SetActive(true);
    SetUpdateAttack(true);
}

void PlayerController::StopMove() {
    _playerSpriteRenderer->SetOrder(_playerSpriteRenderer->Order() - 1);
    if (!_movementComp->IsReturn()) SlideOutFromUnderControls();
}

// A control takes every tap on it, so a fighter left beneath one could never be picked up again.
void PlayerController::SlideOutFromUnderControls() {
    const Vec2 dropped = _movementComp->Destination();
    const Vec2 uncovered = UncoveredPointNear(dropped).value_or(dropped);
    if (uncovered != dropped) tween::Move(Node(), uncovered, kSlideSeconds).SetUnscaled();
}
