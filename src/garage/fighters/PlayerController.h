#pragma once

#include "battle/bullets/IFighter.h"
#include "battle/camera/SmoothTouchMoveComponent.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/util/Timer.h"

/// A fighter's attack timer, its drag and its look.
class PlayerController : public engine::Component {
public:
    PlayerAttackType AttackType = PlayerAttackType::Normal;

    void InitPlayerController();

    /// A volley is due.
    const engine::Signal<>& OnAttack() const { return _attackTimer.OnComplete; }
    /// In seconds between two volleys.
    void SetAttackSpeed(float seconds) { _attackTimer.SetDuration(seconds); }
    void SetUpdateAttack(bool isAttack) { _attackTimer.IsUpdate = isAttack; }

    /// Follows the finger, drawn above the other fighters.
    void StartMovement();
    /// Ends the drag, if there is one.
    void StopMovement();
    /// With `isReturn`, the end of a drag sends it back to where it is now.
    void SetReturnPlayer(bool isReturn) { _movementComp->SetReturnMove(isReturn); }

    /// Looks dead.
    void DisablePlayer();
    /// Looks alive, and fires.
    void ResetPlayer();

private:
    static constexpr float kDefaultAttackSeconds = 0.5f;
    static constexpr engine::Color kDisableColor = engine::Color::White().WithAlpha(128.0f / 255.0f);

    void StopMove();
    void SlideOutFromUnderControls();

    engine::Handle<SmoothTouchMoveComponent> _movementComp;
    engine::Handle<engine::SpriteRenderer> _playerSpriteRenderer;
    engine::Handle<engine::Node> _flames;
    Timer _attackTimer;

    ENGINE_FIELDS(Component, AttackType, _flames)
};
