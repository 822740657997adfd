/*
 * Carries a pooled bullet through one shot: `HandOut` opens it, `ResetBullet` places it and sets
 * it alive, and `Kill` closes it. Death runs through the life flag: `EndLife` clears it, the watch
 * set in `Init` passes the change to `CheckLife`, and that stops the flight and calls `Die`.
 * `_isHandedOut` keeps a bullet that is not in a shot from dying or being taken back.
 */
#include "battle/bullets/BulletBase.h"

#include <cmath>

#include "battle/bullets/BulletManager.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

using namespace engine;
using Tovren::Object::DamagedObject;

namespace {

// Added on both axes to the distance from the origin beyond which `CheckBounds` kills a bullet. A
// starting camera size of half the screen's height gives half the screen plus 50 each way.
constexpr float kBoundsMargin = 50.0f;

}  // namespace

void BulletBase::Init() {
    LifeComp = Node().Get<LifeComponent>();
    LifeComp->InitLife();
    BulletCollider = Node().FindInChildren<Collider>();
    _defaultLocalScale = Node().LocalScale();
    // Copied by hand, as the watch that keeps the two flags in step is not set yet.
    _flight.isLife = LifeComp->IsLife();
    LifeComp->SetWatch([this](bool isLife) { OnLifeChanged(isLife); });
    Type = typeid(*this);
    // Not the present size: a bullet made while the player is zoomed in keeps its bounds for good.
    _flight.bounds = Camera::Main()->StartingSize() / kScreenSize.y * kScreenSize + kBoundsMargin;
}

BulletBase::~BulletBase() {
    // A life component that outlives the bullet must not call a lambda whose `this` is gone.
    if (LifeComponent* life = LifeComp.Get()) life->SetWatch(nullptr);
}

void BulletBase::OnLifeChanged(bool isLife) {
    Flight().isLife = isLife;
    CheckLife(isLife);
}

void BulletBase::OnEnable() {
    if (_flights) _flights->NoteLive(*this, true);
}

void BulletBase::OnDisable() {
    if (_flights) _flights->NoteLive(*this, false);
}

void BulletBase::OnDestroy() {
    if (_flights) _flights->Leave(*this);
}

void BulletBase::HandOut() {
    _isHandedOut = true;
    FireData.StartAngle = 0.0f;
    Node().SetLocalScale(_defaultLocalScale);
}

void BulletBase::ResetBullet() {
    Node().SetPosition(FireData.StartPosition);
    Node().SetAngle(FireData.StartAngle);
    // After its turn and scale, which its collider's circle reads.
    BulletFlights::NotePlaced(*this);
    LifeComp->SetIsLife(true);
    // Zero still starts a timer.
    if (LifeTime >= 0.0f) StartDieTimer(LifeTime);
}

void BulletBase::StartDieTimer(float seconds) {
    // Tied to the shot, so a timer left over from one shot cannot end the next.
    _dieTimer = After(_shot, seconds, [this] { EndLife(); });
}

void BulletBase::FlyStraight() {
    FlightState& flight = Flight();
    flight.heading = HeadingToDirection(FireData.StartAngle);
    flight.speed = FireData.Speed;
    flight.acceleration = Acceleration;
    flight.isFlying = true;
    Node().SetActive(true);
}

void BulletBase::CheckLife(bool isLife) {
    if (isLife) return;
    Land();
    if (_isHandedOut) Die();
}

void BulletBase::Die() {
    if (BulletManager* manager = _manager.Get()) manager->PlayDeath(*this);
    OnBulletDie.Raise();
}

void BulletBase::Kill() {
    // Cleared before anything else runs, so a listener that kills the bullet again returns here
    // and the pool does not get it twice.
    if (!std::exchange(_isHandedOut, false)) return;
    OnEnding();
    if (BulletPool* pool = _pool.Get()) pool->TakeBack(*this);
    if (BulletManager* manager = _manager.Get()) manager->Unlist(*this);
    OnBulletKill.Raise();
    // After the signal, or listeners tied to the shot would be cut off before they heard of its
    // end.
    _shot.EndAll();
    // Lets go of the ended timer now, while its memory is in the caches, rather than at the next shot.
    _dieTimer = {};
}

void BulletBase::FilterContacts(ContactFilter& filter) const {
    filter.mask |= Tovren::Object::ContactCategories(FireData.DamagedObjectType);
}

Handle<DamagedObject> BulletBase::OpponentOf(const Collider& other) const {
    Handle<DamagedObject> object = DamagedObject::Of(other);
    // An object that matches the firing side is no opponent, even if it also matches the side to
    // be hurt.
    const bool isOpponent = object && object->CompareDamagedType(FireData.DamagedObjectType) &&
                            !object->CompareDamagedType(FireData.FireObjectType);
    return isOpponent ? object : nullptr;
}

Handle<DamagedObject> BulletBase::LivingOpponentOf(const Collider& other) const {
    Handle<DamagedObject> opponent = OpponentOf(other);
    return opponent && opponent->Life->IsLife() ? opponent : nullptr;
}

void BulletBase::Strike(const Collider& other) {
    Handle<DamagedObject> opponent = LivingOpponentOf(other);
    // The bullet's own flag counts too: once spent on one opponent, it does no damage to another
    // that it touches before its next reset.
    if (!opponent || !IsLife()) return;
    opponent->TakeDamage(FireData.Damage);
    EndLife();
}
