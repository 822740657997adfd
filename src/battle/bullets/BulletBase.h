#pragma once

#include <list>
#include <memory>
#include <optional>
#include <typeindex>

#include "battle/bullets/BulletFlights.h"
#include "battle/damage/DamagedObject.h"
#include "battle/damage/FireData.h"

class BulletManager;
class BulletPool;

/// What every kind of bullet has. Its pool hands it out, whoever fires it fills in `FireData` and
/// resets it, and it ends in one of two ways: it dies (`OnBulletDie`, then `OnBulletKill`) or it
/// leaves the play area (`OnBulletKill` alone). Either way it is taken off once for each hand-out.
///
/// Its own pool and manager, and the bullet itself, act on its life, death and end by calls before the
/// signals' listeners are told, rather than as listeners: each birth and death would otherwise walk lists
/// and call through `std::function`s whose lines are hardly ever in the caches.
class BulletBase : public engine::Component {
public:
    ~BulletBase() override;

    /// Once, when it has been made.
    virtual void Init();
    /// Told of each change of the bullet's own life flag.
    virtual void CheckLife(bool isLife);
    /// Starts it from its `FireData`, just after its hand-out, which has given it its template's scale.
    virtual void ResetBullet();
    /// Where its die particle belongs.
    virtual engine::Vec2 DiePosition() const { return Node().Position(); }
    /// Looks for the sides that it hurts.
    void FilterContacts(engine::ContactFilter& filter) const override;

    void SetParent(engine::Node& parent) { Node().SetParent(&parent); }
    /// Of a kind whose flight the manager's rows keep, which no laser is.
    bool FliesByItself() const { return _fliesByItself; }

    /// Begins a shot, with no heading and the template's scale.
    void HandOut();
    /// Ends the shot, unless it has ended already.
    void Kill();
    /// The owner of whatever must end with the current shot.
    const engine::Lifetime& Shot() const { return _shot; }

    bool IsLife() const { return LifeComp->IsLife(); }
    void EndLife() { LifeComp->SetIsLife(false); }
    /// The speed of its flight, which acceleration changes.
    float Speed() const { return BulletFlights::StateOf(*this).speed; }

protected:
    bool IsHandedOut() const { return _isHandedOut; }
    /// Its manager plays its die particle and kills it, then `OnBulletDie` is raised.
    void Die();
    void StartDieTimer(float seconds);
    /// Flies along the start angle, from where it is.
    void FlyStraight();
    /// What the kind does first as its shot ends, before its pool takes it back.
    virtual void OnEnding() {}
    /// Ends a straight flight where it is.
    void Land() { BulletFlights::StateOf(*this).isFlying = false; }
    /// For the kinds that fly by themselves, in `Init`: the manager's rows take the bullet.
    void FliesAs(FlightState::Kind kind) {
        _flight.kind = kind;
        _fliesByItself = true;
    }
    FlightState& Flight() { return BulletFlights::StateOf(*this); }
    // Keep its row in the manager's flights, for the kinds that fly by themselves.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The collider's owner when it is on a side that this shot hits, be it dead or alive.
    engine::Handle<Tovren::Object::DamagedObject> OpponentOf(const engine::Collider& other) const;
    engine::Handle<Tovren::Object::DamagedObject> LivingOpponentOf(const engine::Collider& other) const;
    /// Spends the bullet on what it has touched, if that is a living opponent.
    void Strike(const engine::Collider& other);

private:
    friend class BulletManager;
    friend class BulletFlights;
    friend class BulletPool;

    void OnLifeChanged(bool isLife);

    // The members lie in the order of the lines that a birth and a death read, after the component's own: a
    // birth reads the first four lines and no other, and a death also the fifth. In a crowded step dozens of
    // each come, each to a bullet last touched a step or more before.

public:
    engine::Handle<LifeComponent> LifeComp;
    ::FireData FireData;
    /// Added to the speed in every frame.
    float Acceleration = 0.0f;
    /// Seconds until it dies by itself; negative for never.
    float LifeTime = -1.0f;

private:
    engine::Vec2 _defaultLocalScale{1.0f};
    /// The rows that it flies in, if it is of a kind that flies by itself, and its row there, if any.
    BulletFlights* _flights = nullptr;
    std::uint32_t _row = UINT32_MAX;
    /// Its flight while it has no row.
    FlightState _flight;
    bool _isHandedOut = false;
    bool _fliesByItself = false;

public:
    /// Its die particle deals its damage to all that it touches.
    bool IsDieDamaged = false;
    int BulletIndex = 0;

private:
    /// The manager's hook for its class, heard at each hand-out.
    const engine::Signal<BulletBase&>* _onHandedOut = nullptr;
    HomingState _homing;
    /// Its place in the manager's list, which it can so leave without a search.
    std::optional<std::list<engine::Handle<BulletBase>>::iterator> _listing;

    engine::Lifetime _shot;
    engine::Subscription _dieTimer;

public:
    engine::Handle<engine::Collider> BulletCollider;

    // Read only by a death.
    engine::Signal<> OnBulletDie;
    /// The bullet is to be taken off the field.
    engine::Signal<> OnBulletKill;

private:
    /// Where it goes back to when it is taken off, and which lists it in flight, once they have it.
    engine::Handle<BulletPool> _pool;
    engine::Handle<BulletManager> _manager;

public:
    /// The exact class, which hardly anything compares.
    std::type_index Type = typeid(BulletBase);

    ENGINE_FIELDS(Component, IsDieDamaged, LifeTime, Acceleration)
};
