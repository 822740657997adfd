/*
 * Keeps one sorted list of targets for each side and answers aiming questions from it.
 * `AddPriority` files an entry together with a subscription to the object's `OnKill`;
 * `RemovePriority` and `RemoveAll` take entries out and end their subscriptions. The questions go
 * through `GetObjects`, which first drops entries whose object is gone, so the handles they follow
 * are live.
 */
#include "battle/damage/ObjectPriority.h"

#include <algorithm>
#include <limits>

using Tovren::Object::DamagedObject;

namespace {

constexpr float kStraightDown = 180.0f;

float Aim(engine::Vec2 from, const engine::Handle<DamagedObject>& target) {
    return target ? engine::HeadingTo(from, target->Node().Position()) : kStraightDown;
}

}  // namespace

void ObjectPriority::AddPriority(DamagedObjectType objectType, int key, DamagedObject& obj) {
    std::vector<Entry>& entries = _objectPrioritys[objectType];
    // An object that dies is removed and listed again when it is revived, many times in a long
    // battle, so a watch that outlived its entry would pile up on this long-lived owner.
    Entry entry{key, obj,
                obj.OnKill.Events().First().Connect(*this, [this, objectType, &obj] { RemoveAll(objectType, obj); })};
    auto isBefore = [](const Entry& a, const Entry& b) { return ComparePriority(a, b) < 0; };
    // `upper_bound` puts a new entry behind its equals: a second 1 added to 0, 1, 2 lands just
    // before the 2, so earlier entries keep their precedence.
    entries.insert(std::ranges::upper_bound(entries, entry, isBefore), std::move(entry));
}

void ObjectPriority::RemovePriority(DamagedObjectType objectType, const DamagedObject& obj) {
    auto side = _objectPrioritys.find(objectType);
    if (side == _objectPrioritys.end()) return;
    std::vector<Entry>& entries = side->second;
    auto found = std::ranges::find(entries, &obj, [](const Entry& entry) { return entry.Object.Get(); });
    if (found == entries.end()) return;
    // Moved out first, because the erase destroys the entry that holds it.
    engine::Subscription leaving = std::move(found->Leaving);
    entries.erase(found);
    leaving.End();
}

void ObjectPriority::RemoveAll(DamagedObjectType objectType, const DamagedObject& obj) {
    std::vector<Entry>& entries = _objectPrioritys[objectType];
    const auto isOfObject = [&obj](const Entry& entry) { return entry.Object.Get() == &obj; };
    // This runs from the kill signal that these subscriptions listen to. They are copied before
    // the erase destroys their entries, and ended once the list is settled.
    std::vector<engine::Subscription> leaving;
    for (const Entry& entry : entries)
        if (isOfObject(entry)) leaving.push_back(entry.Leaving);
    std::erase_if(entries, isOfObject);
    for (engine::Subscription& watch : leaving) watch.End();
}

engine::Handle<DamagedObject> ObjectPriority::GetObject(DamagedObjectType type) const {
    const std::vector<Entry>* entries = GetObjects(type);
    return entries && !entries->empty() ? entries->front().Object : nullptr;
}

const std::vector<ObjectPriority::Entry>* ObjectPriority::GetObjects(DamagedObjectType type) const {
    auto side = _objectPrioritys.find(type);
    if (side == _objectPrioritys.end()) return nullptr;
    // The erase can shift entries, so a reference into an earlier result may no longer fit.
    std::erase_if(side->second, [](const Entry& entry) { return !entry.Object; });
    return &side->second;
}

engine::Handle<DamagedObject> ObjectPriority::GetNearObject(DamagedObjectType type, engine::Vec2 pos) const {
    const std::vector<Entry>* entries = GetObjects(type);
    if (!entries) return {};

    DamagedObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Entry& entry : *entries) {
        const engine::Vec2 offset = entry.Object->Node().Position() - pos;
        const float depth = entry.Object->Node().Depth();
        // Depth counts as a third axis: an offset of (3, 4) at depth 12 gives 25 + 144 = 169.
        // Squares sort as distances do, so no root is needed.
        const float squared = glm::dot(offset, offset) + depth * depth;
        if (squared < best) {
            best = squared;
            nearest = entry.Object.Get();
        }
    }
    return nearest;
}

float ObjectPriority::GetNearObjectAngle(DamagedObjectType type, engine::Vec2 pos) const {
    return Aim(pos, GetNearObject(type, pos));
}

float ObjectPriority::GetPriorityObjectAngle(DamagedObjectType objectType, engine::Vec2 pos) const {
    return Aim(pos, GetObject(objectType));
}

int ObjectPriority::ComparePriority(const Entry& a, const Entry& b) {
    // Gives 1, 0 or -1 without subtracting the keys, which could overflow.
    return (a.Priority > b.Priority) - (a.Priority < b.Priority);
}
