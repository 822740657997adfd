/*
 * Runs a beam that is drawn by a line renderer and hits through a box collider. `Init` builds the
 * width animation once, and each reset lays out line and collider and restarts it; the end of the
 * animation ends the life, and `CheckLife` then clears what belonged to the shot. Apart from the
 * single hit on touch, an optional check in each frame works through the added objects and raises
 * `OnDamaged` when a tick is due, leaving the damage itself to the listeners.
 */
#include "battle/bullets/LaserBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr float kLength = 2500.0f;
constexpr std::size_t kStartPoint = 0;
constexpr std::size_t kEndPoint = 1;
constexpr std::string_view kEnemyTag = "Enemy";

}  // namespace

void LaserBullet::Init() {
    BulletBase::Init();
    _lineRenderer = Node().Get<LineRenderer>();
    _lineCollider = Node().Get<BoxCollider>();
    _width = _lineRenderer->StartWidth();
    InitLaserAnimation();
}

void LaserBullet::InitLaserAnimation() {
    auto widen = [this] { return [this](float t) { SetWidth(t); }; };
    auto narrow = [this] { return [this](float t) { SetWidth(1.0f - t); }; };
    // With the default durations it runs for 0.2 + 0.5 + 0.2 = 0.9 seconds before it ends the
    // life.
    _laserAnimationSequence = Sequence(*this)
                                  .Append(tween::Custom(*this, LaserAnimDuration, widen))
                                  .AppendInterval(LaserDuration)
                                  .Append(tween::Custom(*this, LaserAnimDuration, narrow))
                                  .AppendCallback([this] { EndLife(); });
    // Kept and paused, because `ResetBullet` restarts this same sequence for each shot.
    _laserAnimationSequence.Keep().Pause();
}

void LaserBullet::ResetBullet() {
    const Vec2 start = FireData.StartPosition;
    PlaceBeam();
    SetEndPosition(start + Vec2(0.0f, kLength));
    SetWidth(0.0f);
    // The node lies on the origin, so the offset is a world position: a beam from (100, -800) ends
    // at (100, 1700) and has its collider's centre at (100, 450).
    _lineCollider->SetOffset(start + Vec2(0.0f, kLength / 2.0f));
    _lineCollider->SetSize({_lineCollider->Size().x, kLength});
    _laserAnimationSequence.Restart();
    LifeComp->SetIsLife(true);
}

void LaserBullet::PlaceBeam() {
    Node().SetPosition(Vec2(0.0f));
    Node().SetAngle(0.0f);
    _lineRenderer->SetPoint(kStartPoint, FireData.StartPosition);
    if (_flare) _flare->SetLocalPosition(FireData.StartPosition);
}

void LaserBullet::SetWidth(float share) {
    _lineRenderer->SetWidth(_width * share);
    if (_flare) _flare->SetLocalScale(share);
}

void LaserBullet::Update() {
    if (!IsLife()) return;
    // The remainder keeps the offset between -1 and 1, so it does not lose precision by growing.
    _lineRenderer->SetTextureOffset(std::fmod(_lineRenderer->TextureOffset() - Time::Delta() * MaterialSpeed, 1.0f));
    if (StartTransform) _lineRenderer->SetPoint(kStartPoint, StartTransform->Position());
}

void LaserBullet::OnTriggerEnter(Collider& other) {
    auto opponent = OpponentOf(other);
    if (!opponent || std::ranges::count(_duplicatedHashset, Handle(other)) > 0) return;
    _duplicatedHashset.emplace_back(other);
    opponent->TakeDamage(FireData.Damage);
}

// The instance is used again, so the next shot would pass over colliders that this one has hurt if
// the list were not emptied here.
void LaserBullet::CheckLife(bool isLife) {
    BulletBase::CheckLife(isLife);
    if (isLife) return;
    _colliderObj.clear();
    _duplicatedHashset.clear();
    IsStartLaser = false;
    StartTransform = nullptr;
}

Vec2 LaserBullet::GetStartPosition() const {
    return StartTransform ? StartTransform->Position() : FireData.StartPosition;
}

void LaserBullet::SetEndPosition(Vec2 position) {
    _endPosition = position;
    _lineRenderer->SetPoint(kEndPoint, position);
}

void LaserBullet::SetLineColor(Color color) {
    _lineRenderer->SetStartColor(color);
    _lineRenderer->SetEndColor(color);
}

void LaserBullet::InitContinuesDamage() {
    _continuesDamage = EachFrame([this] {
        if (!FireData.IsContinuedDamaged) return;
        // This must come first: it also removes entries whose health component is gone, which
        // `TickContinuesDamage` uses without a check.
        DropDepartedEnemies();
        if (FireData.IsDamaged) TickContinuesDamage();
    });
}

void LaserBullet::AddCollideObject(HealthComponent& health) {
    _colliderObj.push_back({.HealthComp = health});
}

void LaserBullet::RemoveCollideObject(const HealthComponent& health) {
    std::erase_if(_colliderObj, [&health](const auto& touched) { return touched.HealthComp.Get() == &health; });
}

void LaserBullet::DropDepartedEnemies() {
    const std::vector<Handle<Collider>> inBeam = Physics::Overlap(*_lineCollider);
    std::erase_if(_colliderObj, [&inBeam](const ContinuesDamageData& touched) {
        if (!touched.HealthComp) return true;
        const engine::Node& node = touched.HealthComp->Node();
        // Only objects with the enemy tag are dropped for leaving the beam; others stay until they
        // are removed, are destroyed or the shot ends.
        return node.Tag() == kEnemyTag &&
               std::ranges::none_of(inBeam, [&node](const auto& collider) { return &collider->Node() == &node; });
    });
}

void LaserBullet::TickContinuesDamage() {
    // Raised afterwards, since a listener may change the list.
    std::vector<Handle<HealthComponent>> due;
    for (ContinuesDamageData& touched : _colliderObj) {
        if (touched.HealthComp->Hp() <= 0.0f) continue;
        // The count is compared before it is raised, so a `LaserAttackCount` of 1 lets ticks
        // through at counts 0 and 1, two in all. `NowTime` starts at zero, so the first tick waits
        // for the interval too.
        if (LaserBulletData.LaserAttackCount >= static_cast<float>(touched.DamageCount) &&
            touched.NowTime > LaserBulletData.LaserContinuousDamageInterval) {
            touched.NowTime = 0.0f;
            ++touched.DamageCount;
            due.push_back(touched.HealthComp);
        } else {
            touched.NowTime += Time::Delta();
        }
    }
    for (const auto& health : due) OnDamaged.Raise(*health);
}
