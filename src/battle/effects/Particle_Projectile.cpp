/*
 * Carries a projectile from muzzle to target and reports its arrival and the end of its impact.
 * `Start` flashes the muzzle and begins the aiming timer; `Update` then moves the projectile until
 * `Arrive` swaps it for the impact. The end of the impact goes through `_isPlay`, whose false
 * value raises `OnFinishParticle`. For another flight, call `ResetParticle` first and connect
 * listeners afterwards, since it clears both signals.
 */
#include "battle/effects/Particle_Projectile.h"

#include "engine/draw/lines/TrailRenderer.h"

using namespace engine;

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kAimInterval = 0.1f;
constexpr float kSlowTurnSeconds = 0.5f;
constexpr float kQuickTurnSeconds = 0.05f;
constexpr float kQuickTurnDistance = 0.5f;

/// Blends the headings and the distances of two points, as seen from the origin.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    // The default speed of 3, passed in as `t`, leaves here, so without `IsRotate` the target is
    // reached in one step.
    if (t >= 1.0f) return to;
    const float start = HeadingTo(Vec2(0.0f), from);
    const float turn = DeltaAngle(start, HeadingTo(Vec2(0.0f), to));
    // Halfway from (2, 0) to (0, 4) this gives a point 45 degrees round at length 3, where a
    // straight blend would give (1, 2).
    return HeadingToDirection(start + turn * t) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void Particle_Projectile::Awake() {
    _impactParticle = ImpactParticle->Get<ParticleSystem>();
    _projectileParticle = ProjectileParticle->Get<ParticleSystem>();
    _muzzleParticle = MuzzleParticle->Get<ParticleSystem>();
    Prepare();
}

void Particle_Projectile::Prepare() {
    ImpactParticle->SetActive(false);
    ProjectileParticle->SetActive(true);
    _scale = Node().LocalScale();
    // A speed set before `Awake` or `ResetParticle` is lost here, so set it afterwards.
    MoveSpeed = kDefaultSpeed;
}

void Particle_Projectile::Start() {
    FlashMuzzle();
    Every(*ProjectileParticle, kAimInterval, [this] { Aim(); });
    _isPlay.Connect(*this, [this](bool isPlay) {
        if (!isPlay) OnFinishParticle.Raise();
    });
}

void Particle_Projectile::FlashMuzzle() {
    MuzzleParticle->SetActive(true);
    _muzzleTimer = After(*this, _muzzleParticle->Duration(), [this] { MuzzleParticle->SetActive(false); });
}

void Particle_Projectile::Aim() {
    if (!_isPlay.Value() || !IsRotate) return;
    const float heading = HeadingTo(ProjectileParticle->Position(), TargetPosition);
    if (!IsSlowRotate) return ProjectileParticle->SetAngle(heading);
    // Far from the target a turn lasts five aiming intervals; within 0.5 units it takes 0.05
    // seconds and is over before the next aim.
    tween::Rotate(*ProjectileParticle, heading,
                  DistanceLeft() > kQuickTurnDistance ? kSlowTurnSeconds : kQuickTurnSeconds);
}

void Particle_Projectile::Update() {
    if (!ProjectileParticle->IsActive() || !_projectileParticle->IsPlaying()) return;
    DistanceLeft() > kArrivalDistance ? MoveTargetPosition() : Arrive();
}

float Particle_Projectile::DistanceLeft() const {
    return glm::distance(ProjectileParticle->Position(), TargetPosition);
}

void Particle_Projectile::MoveTargetPosition() {
    const Vec2 position = ProjectileParticle->Position();
    ProjectileParticle->SetPosition(IsRotate ? position + ProjectileParticle->Up() * Time::Delta() * MoveSpeed
                                             : Slerp(position, TargetPosition, MoveSpeed));
}

void Particle_Projectile::Arrive() {
    ImpactParticle->SetPosition(ProjectileParticle->Position());
    ImpactParticle->SetActive(true);
    // Hiding it also makes `Update` return early, so one flight arrives only once.
    ProjectileParticle->SetActive(false);
    if (IsPlayImpactParticle) PlayImpactParticle();
    OnArriveEffect.Raise();
}

void Particle_Projectile::PlayImpactParticle() {
    _impactParticle->Play();
    IsImpactParticleUpdate();
}

void Particle_Projectile::IsImpactParticleUpdate() {
    auto hasEnded = [this] { return !_impactParticle->IsPlaying(); };
    _isPlayDisposabble = Node().Frames().Where(hasEnded).First().Connect(*this, [this] { _isPlay.Announce(false); });
}

void Particle_Projectile::ResetParticle() {
    // A watch left over from the last flight would find the impact stopped below and announce the
    // new flight as finished.
    _isPlayDisposabble.End();
    for (const auto& part : {ProjectileParticle, ImpactParticle, MuzzleParticle}) part->SetLocalPosition(Vec2(0.0f));
    Prepare();
    _impactParticle->Stop();
    FlashMuzzle();
    _muzzleParticle->Play();
    _isPlay.Set(true);
    OnFinishParticle.Clear();
    OnArriveEffect.Clear();
}

void Particle_Projectile::SetParticleScale(Vec2 scale) {
    Node().SetLocalScale(scale);
    // Only the x scale counts: going from 1 to 2 doubles a trail of width 0.3 to 0.6, and setting
    // 2 again changes nothing. From an x scale of zero there is no ratio, so the widths stay.
    const float growth = _scale.x == 0.0f ? 1.0f : scale.x / _scale.x;
    for (const auto& trail : Node().FindAllInChildren<TrailRenderer>()) {
        trail->SetStartWidth(trail->StartWidth() * growth);
        trail->SetEndWidth(trail->EndWidth() * growth);
    }
    _scale = scale;
}
