#include "engine/physics/Collider.h"

#include <algorithm>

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

void Collider::KeepPlaceAt(const Vec2* place) {
    _keptPlace = place;
    if (!place) return;
    const Transform& world = Node().WorldTransform();
    _keptOffset = world.Vector(_offset);
    _keptScale = std::max(glm::length(world.x), glm::length(world.y));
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
    const Vec2 axis = scale.x > 0.0f ? world.x / scale.x : Vec2(1.0f, 0.0f);
    return {.center = world.Point(Offset()), .halfSize = glm::abs(_size) * scale * 0.5f, .axis = axis};
}

}  // namespace engine
