#pragma once

#include <list>
#include <memory>
#include <optional>
#include <typeindex>

#include "battle/damage/DamagedObject.h"
#include "battle/damage/FireData.h"
#include "battle/movement/MovementBase.h"

/// What every kind of bullet has. Its pool hands it out, whoever fires it fills in `FireData` and
/// resets it, and it ends in one of two ways: it dies (`OnBulletDie`, then `OnBulletKill`) or it
/// leaves the play area (`OnBulletKill` alone). Either way it is taken off once for each hand-out.
class BulletBase : public engine::Component {
public:
    // What a bullet reads in every step comes first, beside the component's own flags, so that a step
    // over thousands of bullets fetches few cache lines of each.
    engine::Handle<LifeComponent> LifeComp;
    /// Only the kinds that fly straight have one.
    std::unique_ptr<Tovren::Movement::MovementBase> Movement;

private:
    /// Half the width and height of the play area.
    engine::Vec2 _screenPosition{0.0f};

public:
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
    /// Starts it from its `FireData`.
    virtual void ResetBullet();
    /// Takes it off when it is outside the play area.
    virtual void PositionChecking();
    /// Where its die particle belongs.
    virtual engine::Vec2 DiePosition() const { return Node().Position(); }
    /// Looks for the sides that it hurts.
    void FilterContacts(engine::ContactFilter& filter) const override;

    void SetParent(engine::Node& parent) { Node().SetParent(&parent); }

    /// Begins a shot, with no heading and the template's scale.
    void HandOut();
    /// Ends the shot, unless it has ended already.
    void Kill();
    /// The owner of whatever must end with the current shot.
    const engine::Lifetime& Shot() const { return _shot; }

    bool IsLife() const { return LifeComp->IsLife(); }
    void EndLife() { LifeComp->SetIsLife(false); }

protected:
    bool IsHandedOut() const { return _isHandedOut; }
    void StartDieTimer(float seconds);
    /// Sets `Movement` going along the start angle.
    void FlyStraight();
    /// The collider's owner when it is on a side that this shot hits, be it dead or alive.
    engine::Handle<Tovren::Object::DamagedObject> OpponentOf(const engine::Collider& other) const;
    engine::Handle<Tovren::Object::DamagedObject> LivingOpponentOf(const engine::Collider& other) const;
    /// Spends the bullet on what it has touched, if that is a living opponent.
    void Strike(const engine::Collider& other);

private:
    friend class BulletManager;

    engine::Vec2 _defaultLocalScale{1.0f};
    engine::Subscription _dieTimer;
    bool _isHandedOut = false;
    engine::Lifetime _shot;
    /// Its place in the manager's list, which it can so leave without a search.
    std::optional<std::list<engine::Handle<BulletBase>>::iterator> _listing;

    ENGINE_FIELDS(Component, IsDieDamaged, LifeTime, Acceleration)
};
