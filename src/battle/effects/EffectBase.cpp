/*
 * Runs an effect from `Init` to its end. `Update` times the delayed endings, while the animator's
 * end signal drives the loops through `AnimationEnd`. `Die` clears `IsLife`, whose listener calls
 * `Finish`; that ends the timers of this use, then destroys the node or announces the end and
 * resets the effect.
 */
#include "battle/effects/EffectBase.h"

#include "engine/draw/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float kParticleGraceSeconds = 0.5f;
constexpr std::string_view kLoopState = "Idle";

}  // namespace

void EffectBase::Init() {
    IsLife = Observable<bool>(true);
    IsLife.Connect(*this, [this](bool isLife) {
        if (!isLife) Finish();
    });
    _animator = Node().Get<SpriteAnimator>();
    if (_animator) _animator->OnEnd.Connect(*this, &EffectBase::AnimationEnd);
}

void EffectBase::Update() {
    _animationDeltaTime += Time::Delta();
    if (_animationDeltaTime <= Delay) return;

    if (AnimationType == EffectAnimationType::Effect_ParticleStop) {
        StopParticle(Delay);
    } else if (AnimationType == EffectAnimationType::Effect_Destroy) {
        // Marks the wait as over. `AnimationEnd` ends this type only at `kNoDelay`, so an
        // animation that finishes during the wait changes nothing.
        Delay = kNoDelay;
        AnimationEnd();
    }
}

void EffectBase::AnimationEnd() {
    if (!IsLife.Value()) return;
    if (AnimationType == EffectAnimationType::Effect_Loop) {
        EndLoop();
    } else if (AnimationType == EffectAnimationType::Effect_Destroy && Delay == kNoDelay) {
        IsFadeOut ? FadeOut() : Die();
    }
}

void EffectBase::EndLoop() {
    // With `Loop` at 3, two ends lead to a replay and the third dies; 0 dies at the first.
    if (--Loop < 1) return Die();
    After(_use, Delay, [this] {
        if (Node().IsActiveInHierarchy()) _animator->Play(kLoopState);
    });
}

void EffectBase::FadeOut() {
    // `Update` comes back here on later frames while the fade runs, and must not restart it.
    if (_fade.IsActive()) return;
    _fade = IsUi ? tween::Fade(*Node().Get<Image>(), 0.0f, FadeDuration)
                 : tween::Fade(*Node().Get<SpriteRenderer>(), 0.0f, FadeDuration);
    _fade.OnComplete(_use, [this] { Die(); });
}

void EffectBase::AnimationStop(float duration) {
    _animator->SetSpeed(0.0f);
    // Owned by the animator, not by `_use`: the end of a pooled use would otherwise cancel the
    // restart and leave the speed at 0.
    After(*_animator, duration, [this] { _animator->SetSpeed(1.0f); });
}

void EffectBase::StopParticle(float duration) {
    Handle<ParticleSystem> particles = Node().Get<ParticleSystem>();
    if (!particles) return;
    particles->Stop();
    After(_use, duration + kParticleGraceSeconds, [this] { Die(); });
}

void EffectBase::Finish() {
    _use.EndAll();
    if (!IsPooling) return Node().Destroy();
    OnFinishAnimation.Raise();
    ResetEffect();
}

void EffectBase::ResetEffect() {
    // With `IsPooling` cleared, a reused effect is destroyed at its next end unless the flag is
    // set again.
    IsFadeOut = IsUi = IsPooling = false;
    if (FlashEffect) FlashEffect->IsFlash = false;
    _animationDeltaTime = 0.0f;
}

void EffectBase::SetColor(Color color) {
    if (auto sprite = Node().Get<SpriteRenderer>()) sprite->SetColor(color);
}

void EffectBase::DOScale(Vec2 scale, float duration, bool /*isBackward*/) {
    Sequence(*this)
        .Append(tween::Scale(Node(), scale, duration).SetEase(Ease::Linear))
        .Append(tween::Scale(Node(), 1.0f, duration).SetEase(Ease::Linear));
}

Handle<BoxCollider> EffectBase::AddCollider() {
    Handle<BoxCollider> collider = Node().GetOrAdd<BoxCollider>();
    collider->SetSize(Node().Get<SpriteRenderer>()->Size());
    return collider;
}
