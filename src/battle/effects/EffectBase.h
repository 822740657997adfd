#pragma once

#include "battle/effects/FlashSpriteEffect.h"
#include "engine/Core.h"
#include "engine/draw/SpriteAnimator.h"
#include "engine/physics/Collider.h"

/// How an effect ends.
enum class EffectAnimationType {
    /// After `Delay`, fading out first if it is set to.
    Effect_Destroy,
    /// After `Loop` plays of its animation, which are `Delay` apart.
    Effect_Loop,
    /// When its owner calls `Die`.
    Effect_Projectile,
    /// Its particles stop after `Delay`, and it ends once they have had time to clear.
    Effect_ParticleStop
};

/// A sprite-animation effect. When it ends it goes back to its pool or, if it has none, is destroyed.
class EffectBase : public engine::Component {
public:
    /// Raised when a pooled effect ends.
    engine::Signal<> OnFinishAnimation;

    EffectAnimationType AnimationType = EffectAnimationType::Effect_Destroy;
    int Loop = 0;
    float Delay = kNoDelay;
    float DefaultColliderSize = 1.5f;
    float FadeDuration = 0.0f;
    bool IsFadeOut = false;
    /// The fade acts on an interface image instead of a sprite.
    bool IsUi = false;
    bool IsPooling = false;
    engine::Observable<bool> IsLife{true};
    engine::Handle<FlashSpriteEffect> FlashEffect;

    void Init();
    void SetAnimationType(EffectAnimationType type) { AnimationType = type; }

    /// Ends one play of the animation.
    void AnimationEnd();
    /// Holds the animation still for a while.
    void AnimationStop(float duration);
    /// Stops emitting, and ends the effect a little more than `duration` later.
    void StopParticle(float duration);
    void Die() { IsLife.Set(false); }
    void ResetEffect();

    void SetColor(engine::Color color);
    /// Scales to `scale` and back to 1, each way in `duration`. `isBackward` makes no difference.
    void DOScale(engine::Vec2 scale, float duration, bool isBackward);
    /// A box collider as large as the sprite.
    engine::Handle<engine::BoxCollider> AddCollider();

private:
    static constexpr float kNoDelay = -1.0f;

    void Update() override;
    void EndLoop();
    void FadeOut();
    void Finish();

    engine::Handle<engine::SpriteAnimator> _animator;
    float _animationDeltaTime = 0.0f;
    engine::Tween _fade;
    /// Owns the timers of one use, which must not end the next.
    engine::Lifetime _use;

    ENGINE_FIELDS(Component, AnimationType, Loop, Delay, DefaultColliderSize, FadeDuration, IsFadeOut, IsUi,
                  FlashEffect)
};
