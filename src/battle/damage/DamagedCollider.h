#pragma once

#include "battle/damage/DamagedObjectType.h"
#include "engine/Core.h"

namespace Tovren::Object {

/// Area damage: hurts every living object of its sides each time it begins to touch one.
class DamagedCollider : public engine::Component {
public:
    Object::DamagedObjectType DamagedObjectType{};
    float Damage = 0.0f;
    bool IsDamaged = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void FilterContacts(engine::ContactFilter& filter) const override;

    ENGINE_FIELDS(Component, DamagedObjectType, Damage, IsDamaged)
};

}  // namespace Tovren::Object
