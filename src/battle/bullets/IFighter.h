#pragma once

#include "battle/damage/DamagedObject.h"

enum class PlayerAttackType {
    /// The attack timer repeats by itself.
    Normal,
    /// The fighter fires a target laser, and its timer waits for that to end.
    Target
};

/// What the battle needs to know of a merge fighter in order to fire its shots.
/// A fighter is also a `DamagedObject`.
class IFighter {
public:
    virtual int ShotBulletIndex() const = 0;
    virtual float ShotDamage() const = 0;
    virtual PlayerAttackType AttackType() const = 0;
    /// Lets the attack timer run on, or pauses it.
    virtual void SetUpdateAttack(bool isAttack) = 0;

protected:
    ~IFighter() = default;
};
