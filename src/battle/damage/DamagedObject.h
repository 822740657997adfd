#pragma once

#include <cstdint>

#include "battle/damage/DamagedObjectType.h"
#include "battle/damage/HealthComponent.h"
#include "engine/physics/Collider.h"

namespace Tovren::Object {

/// The sides as categories of colliders. They stay clear of the engine's ordinary category.
constexpr std::uint32_t ContactCategories(DamagedObjectType sides) {
    return static_cast<std::uint32_t>(sides);
}
static_assert((ContactCategories(DamagedObjectType::Airplane | DamagedObjectType::Enemy) &
               engine::ContactFilter::kOrdinary) == 0);

/// Something that can be hit: the ship, a fighter, an enemy or a boss. Its node also carries a
/// `HealthComponent`, a `LifeComponent` and a collider.
///
/// A lethal hit switches the collider off, then raises `OnDie` ahead of every other listener of the
/// hit points, and `OnDamaged` last.
class DamagedObject : public engine::Component {
public:
    /// After every hit, even on the dead.
    engine::Signal<float> OnDamaged;
    /// Once for each life.
    engine::Signal<> OnDie;
    /// Raised by the object's manager as it takes it off the field.
    engine::Signal<> OnKill;

    engine::Handle<HealthComponent> Health;
    engine::Handle<LifeComponent> Life;
    engine::Handle<engine::Collider> Collider;
    DamagedObjectType ObjectType{};

    /// The object on the collider's node, as `Node().Get<DamagedObject>()` finds it: without the search where
    /// the object has woken with the collider on its node, and by it where not, as for a collider added later.
    static engine::Handle<DamagedObject> Of(const engine::Collider& collider) {
        auto* body = static_cast<DamagedObject*>(collider.Body());
        return body ? engine::Handle<DamagedObject>(*body) : collider.Node().Get<DamagedObject>();
    }

    void TakeDamage(float damage);
    bool CompareDamagedType(DamagedObjectType type) const { return Overlaps(type, ObjectType); }
    /// Its colliders are of its sides.
    void FilterContacts(engine::ContactFilter& filter) const override {
        filter.category |= ContactCategories(ObjectType);
    }

protected:
    void Awake() override;

    /// Whether the collider is off while the object is dead.
    bool _isLifeToColliderEnable = true;

    ENGINE_FIELDS(Component, ObjectType)
};

}  // namespace Tovren::Object
