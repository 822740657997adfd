/*
 * Lists live colliders in the broad phase and works out their world shapes and filters. A circle
 * can instead be read through pointers that its keeper owns, and each change of `_kept` here ends
 * in `NoteKept`, which does nothing until the collider has a slot.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/Global.h"
#include "engine/physics/Broadphase.h"
#include "engine/scene/Node.h"

namespace engine {

void Collider::OnEnable() {
    Global<Broadphase>().Add(*this);
}

void Collider::OnDisable() {
    Global<Broadphase>().Remove(*this);
}

void Collider::OnDestroy() {
    Global<Broadphase>().Remove(*this);
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    _kept = {};
    NoteKept();
}

void Collider::MoveKeptPlace(const Vec2* place, const HeldAxes* axes) {
    // Once `SetOffset` has dropped the place, a later move in memory must not bring it back
    // without a freshly read offset and radius.
    if (!_kept.place) return;
    _kept.place = place;
    _kept.axes = place ? axes : nullptr;
    NoteKept();
}

void Collider::NoteKept() const {
    if (_slot >= 0) Global<Broadphase>().NoteKept(*this);
}

void CircleCollider::KeepPlaceAt(const Vec2* place) {
    const Transform& world = Node().WorldTransform();
    // Uneven scale keeps the circle round by taking the longer axis: a radius of 50 scaled by 2
    // and 3 becomes 150.
    _kept = {.place = place,
             .offset = world.Vector(Offset()),
             .radius = _radius * std::max(glm::length(world.x), glm::length(world.y))};
    NoteKept();
}

bool CircleCollider::KeepTurningAt(const Vec2* place, const HeldAxes* axes) {
    // Only an offset of two positive zeros is, to the bit, the nought that the broad phase turns for it.
    const bool isKept = std::bit_cast<std::uint64_t>(Offset()) == 0;
    _kept = isKept ? KeptCircle{.place = place, .axes = axes, .radius = _radius} : KeptCircle{};
    NoteKept();
    return isKept;
}

ContactFilter Collider::Filter() const {
    ContactFilter filter;
    for (const auto& component : Node().Components()) component->FilterContacts(filter);
    if (filter.category == 0) filter.category = ContactFilter::kOrdinary;
    return filter;
}

ColliderShape BoxCollider::Shape() const {
    const Transform& world = Node().WorldTransform();
    const Vec2 scale(glm::length(world.x), glm::length(world.y));
    // A width scaled to nought has no direction, and dividing by it would give NaN.
    const Vec2 axis = scale.x > 0.0f ? world.x / scale.x : Vec2(1.0f, 0.0f);
    return {.center = world.Point(Offset()), .halfSize = glm::abs(_size) * scale * 0.5f, .axis = axis};
}

}  // namespace engine
