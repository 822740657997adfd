#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

/// Queries over the live colliders that are not sensors. Results come nearest (smallest depth)
/// first, then in the order the colliders were switched on.
namespace engine::Physics {

/// What lies under a point of the world; with a `layer`, only on nodes of that layer.
std::vector<Handle<Collider>> OverlapPoint(Vec2 point, std::string_view layer = {});
/// The others that `collider` overlaps now.
std::vector<Handle<Collider>> Overlap(const Collider& collider);

/// For the frame loop: finds the new contacts and reports them.
void Step();

}  // namespace engine::Physics
