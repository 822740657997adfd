/*
 * `FilterContacts` adds the target sides to the contact mask; `OnTriggerEnter` still checks the
 * switch, the side and the life before it passes the damage on.
 */
#include "battle/damage/DamagedCollider.h"

#include "battle/damage/DamagedObject.h"

namespace Tovren::Object {

void DamagedCollider::OnTriggerEnter(engine::Collider& other) {
    if (!IsDamaged) return;
    auto target = DamagedObject::Of(other);
    if (target && target->CompareDamagedType(DamagedObjectType) && target->Life->IsLife()) target->TakeDamage(Damage);
}

void DamagedCollider::FilterContacts(engine::ContactFilter& filter) const {
    filter.mask |= ContactCategories(DamagedObjectType);
}

}  // namespace Tovren::Object
