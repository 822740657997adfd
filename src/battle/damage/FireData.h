#pragma once

#include "battle/damage/DamagedObjectType.h"
#include "engine/core/Math.h"

/// What a bullet is launched with.
struct FireData {
    engine::Vec2 StartPosition{0.0f};
    /// Degrees: 0 is up, and positive turns left.
    float StartAngle = 0.0f;
    float Damage = 1.0f;
    /// Units for each sixtieth of a second.
    float Speed = 50.0f;
    /// For lasers: keeps damaging what it touches.
    bool IsContinuedDamaged = false;
    /// For lasers: harmless while false.
    bool IsDamaged = true;
    /// The sides that it hits.
    Tovren::Object::DamagedObjectType DamagedObjectType{};
    /// The side that fired it, which it never hits.
    Tovren::Object::DamagedObjectType FireObjectType{};
};
