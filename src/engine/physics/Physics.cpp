/*
 * Answers overlap queries from the broad phase, and passes the frame loop's step and the test
 * hooks on to it. Both queries go through `NearestFirst`, then strike out what their caller does
 * not want.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/physics/Broadphase.h"
#include "engine/scene/Node.h"

namespace engine::Physics {

namespace {

std::vector<Handle<Collider>> NearestFirst(const ColliderShape& shape) {
    std::vector<Handle<Collider>> hits = Global<Broadphase>().Query(shape);
    // Stable, so that hits of equal depth keep the order in which the query gave them.
    std::ranges::stable_sort(hits, {}, [](const Handle<Collider>& hit) { return hit->Node().Depth(); });
    return hits;
}

}  // namespace

std::vector<Handle<Collider>> OverlapPoint(Vec2 point, std::string_view layer) {
    constexpr float kPointRadius = 0.01f;
    // The query takes a shape, so the point goes in as a tiny circle.
    auto hits = NearestFirst({.center = point, .halfSize = Vec2(kPointRadius), .isCircle = true});
    if (!layer.empty()) std::erase_if(hits, [layer](const auto& hit) { return hit->Node().Layer() != layer; });
    return hits;
}

std::vector<Handle<Collider>> Overlap(const Collider& collider) {
    auto hits = NearestFirst(collider.Shape());
    // The query knows nothing of who asks, so the collider itself may be among the hits.
    std::erase_if(hits, [&collider](const auto& hit) { return hit.Get() == &collider; });
    return hits;
}

void Step() {
    Global<Broadphase>().ReportNewContacts();
}

void SetFiltering(bool isFiltering) {
    Global<Broadphase>().SetFiltering(isFiltering);
}

void WatchContacts(std::function<void(const Component&, const Collider&, const Collider&)> watch) {
    Global<Broadphase>().SetWatch(std::move(watch));
}

}  // namespace engine::Physics
