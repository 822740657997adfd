#pragma once

#include "engine/Core.h"
#include "engine/draw/particles/ParticleSystem.h"

/// An effect in three parts: a muzzle flash, a projectile that flies to a point, and an impact there.
class Particle_Projectile : public engine::Component {
public:
    engine::Signal<> OnArriveEffect;
    /// The impact has played to its end.
    engine::Signal<> OnFinishParticle;

    engine::Handle<engine::Node> ImpactParticle;
    engine::Handle<engine::Node> ProjectileParticle;
    engine::Handle<engine::Node> MuzzleParticle;
    engine::Vec2 TargetPosition{0.0f};
    /// With `IsRotate`, units a second; without it, the share of the way that a frame covers.
    float MoveSpeed = kDefaultSpeed;
    bool IsSlowRotate = true;
    bool IsPlayImpactParticle = true;
    /// The projectile flies along its own heading and keeps re-aiming.
    bool IsRotate = false;

    /// Makes it ready to fly again, and drops the listeners of both events.
    void ResetParticle();
    /// Scales the effect together with the widths of its trails.
    void SetParticleScale(engine::Vec2 scale);
    void PlayImpactParticle();
    /// Watches for the end of the impact.
    void IsImpactParticleUpdate();
    void MoveTargetPosition();

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr float kDefaultSpeed = 3.0f;

    void Update() override;
    void Prepare();
    void FlashMuzzle();
    void Aim();
    void Arrive();
    float DistanceLeft() const;

    engine::Vec2 _scale{1.0f};
    engine::Observable<bool> _isPlay{true};
    engine::Handle<engine::ParticleSystem> _impactParticle;
    engine::Handle<engine::ParticleSystem> _projectileParticle;
    engine::Handle<engine::ParticleSystem> _muzzleParticle;
    engine::Subscription _isPlayDisposabble;
    engine::Subscription _muzzleTimer;

    ENGINE_FIELDS(Component, ImpactParticle, ProjectileParticle, MuzzleParticle, TargetPosition, IsRotate)
};
