#pragma once

#include <functional>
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

/// For tests that compare the contacts with and without the filters: without them, every two colliders
/// that meet are paired, as if each looked for every category.
void SetFiltering(bool isFiltering);
/// For tests: `watch` is told of each contact as it is handed to a component that acts on contacts
/// (`kActsOnContacts`), with the component, its collider and the other, before the component is.
void WatchContacts(std::function<void(const Component&, const Collider&, const Collider&)> watch);

}  // namespace engine::Physics
