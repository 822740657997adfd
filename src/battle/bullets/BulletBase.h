#pragma once

#include <list>
#include <memory>
#include <optional>
#include <typeindex>

#include "battle/bullets/BulletFlights.h"
#include "battle/damage/DamagedObject.h"
#include "battle/damage/FireData.h"

/// What every kind of bullet has. Its pool hands it out, whoever fires it fills in `FireData` and
/// resets it, and it ends in one of two ways: it dies (`OnBulletDie`, then `OnBulletKill`) or it
/// leaves the play area (`OnBulletKill` alone). Either way it is taken off once for each hand-out.
class BulletBase : public engine::Component {
public:
    engine::Handle<LifeComponent> LifeComp;

    /// Added to the speed in every frame.
    float Acceleration = 0.0f;
    ::FireData FireData;

    engine::Signal<> OnBulletDie;
    /// The bullet is to be taken off the field.
    engine::Signal<> OnBulletKill;

    engine::Handle<engine::Collider> BulletCollider;
    /// The exact class.
    std::type_index Type = typeid(BulletBase);
    int BulletIndex = 0;

    /// Its die particle deals its damage to all that it touches.
    bool IsDieDamaged = false;
    /// Seconds until it dies by itself; negative for never.
    float LifeTime = -1.0f;

    /// Once, when it has been made.
    virtual void Init();
    /// Listens to the bullet's own life flag.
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
    void StartDieTimer(float seconds);
    /// Flies along the start angle, from where it is.
    void FlyStraight();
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

    engine::Vec2 _defaultLocalScale{1.0f};
    engine::Subscription _dieTimer;
    bool _isHandedOut = false;
    engine::Lifetime _shot;
    /// Its place in the manager's list, which it can so leave without a search.
    std::optional<std::list<engine::Handle<BulletBase>>::iterator> _listing;
    /// The rows that it flies in, if it is of a kind that flies by itself, and its row there, if any.
    BulletFlights* _flights = nullptr;
    std::uint32_t _row = UINT32_MAX;
    /// Its flight while it has no row.
    FlightState _flight;
    HomingState _homing;
    bool _fliesByItself = false;
    /// The manager's hook for its class, heard at each hand-out.
    const engine::Signal<BulletBase&>* _onHandedOut = nullptr;

    ENGINE_FIELDS(Component, IsDieDamaged, LifeTime, Acceleration)
};
