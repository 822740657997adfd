#pragma once

#include "battle/bullets/BulletBase.h"
#include "battle/effects/FlashSpriteEffect.h"

struct NormalBulletData {
    engine::Vec2 Direction{0.0f};
    engine::Vec2 DieEffectScale{1.0f};
    /// Switches on the bullet's flash effect, if it has one.
    bool IsFlashColor = false;

    void SetData(const NormalBulletData& data) { *this = data; }
};

/// Flies straight along its start angle and hurts the first living opponent that it touches.
class DirectionBullet : public BulletBase {
public:
    ::NormalBulletData NormalBulletData;

    void Init() override;
    void ResetBullet() override;
    void OnTriggerEnter(engine::Collider& other) override { Strike(other); }

    /// Lets this shot die after `duration`, whatever its template says.
    void SetDieTimer(float duration);
    bool IsAutoKill() const { return _isSettingDieTimer; }
    engine::Tween DOColor(engine::Color color, float duration);

private:
    void UpdateFlash();

    engine::Handle<FlashSpriteEffect> _flashEffect;
    engine::Handle<engine::SpriteRenderer> _bulletSpriteRenderer;
    bool _isSettingDieTimer = false;
    engine::Subscription _dieTimerDisposable;
    engine::Tween _colorTween;
};
