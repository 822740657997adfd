/*
 * Sets up a straight flight and, at each reset, clears the flash, colour and timer state that the
 * previous shot may have left.
 */
#include "battle/bullets/DirectionBullet.h"

using namespace engine;

void DirectionBullet::Init() {
    BulletBase::Init();
    FliesAs(FlightState::Kind::Straight);
    _bulletSpriteRenderer = Node().Get<SpriteRenderer>();
    _flashEffect = Node().FindInChildren<FlashSpriteEffect>();
}

void DirectionBullet::ResetBullet() {
    BulletBase::ResetBullet();
    _isSettingDieTimer = false;
    UpdateFlash();
    // A recolouring still running would overwrite the white set next.
    _colorTween.Kill();
    if (_bulletSpriteRenderer) _bulletSpriteRenderer->SetColor(Color::White());
    FlyStraight();
}

void DirectionBullet::UpdateFlash() {
    if (_flashEffect) _flashEffect->IsFlash = NormalBulletData.IsFlashColor;
}

void DirectionBullet::SetDieTimer(float duration) {
    // Tied to this shot, so it cannot end a later one of the same instance.
    _dieTimerDisposable = After(Shot(), duration, [this] { EndLife(); });
    _isSettingDieTimer = true;
}

Tween DirectionBullet::DOColor(Color color, float duration) {
    tween::Kill(*_bulletSpriteRenderer);
    return _colorTween = tween::Recolor(*_bulletSpriteRenderer, color, duration);
}
