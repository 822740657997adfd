#include "engine/physics/Broadphase.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Box2D's tolerances are made for things about a metre across.
constexpr float kMetresPerUnit = 0.01f;
constexpr float kFarthest = 1e8f;
/// Shapes whose bounds are further apart cannot touch. The exact test counts shapes as touching up to
/// a few millionths of a metre apart, and its errors are smaller still.
constexpr float kApartUnits = 0.1f;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x * kMetresPerUnit, units.y * kMetresPerUnit};
}

/// Something shrunk to nothing, or flown off to infinity, touches nothing.
bool HasArea(const ColliderShape& shape) {
    return shape.halfSize.x > 0.0f && shape.halfSize.y > 0.0f &&
           std::abs(shape.center.x) + std::abs(shape.center.y) + shape.halfSize.x + shape.halfSize.y < kFarthest;
}

b2AABB BoundsOf(const ColliderShape& shape) {
    const Transform pose{shape.axis, {-shape.axis.y, shape.axis.x}, shape.center};
    const Rect bounds = pose.Bounds({-shape.halfSize, shape.halfSize});
    return {ToMetres(bounds.min), ToMetres(bounds.max)};
}

/// The bounds in units, around a circle whatever its box.
Rect ExtentOf(const ColliderShape& shape) {
    if (shape.isCircle) return {shape.center - shape.halfSize.x, shape.center + shape.halfSize.x};
    const Transform pose{shape.axis, {-shape.axis.y, shape.axis.x}, shape.center};
    return pose.Bounds({-shape.halfSize, shape.halfSize});
}

/// Spares the exact test most of the pairs that the tree's wider bounds bring up.
bool AreApart(const Rect& a, const Rect& b) {
    return a.min.x > b.max.x + kApartUnits || b.min.x > a.max.x + kApartUnits || a.min.y > b.max.y + kApartUnits ||
           b.min.y > a.max.y + kApartUnits;
}

/// Whether two circles touch, exactly as Box2D's general test finds it, without its search: the
/// distance of the centres, less both radii, within ten of its epsilon.
bool CirclesTouch(const b2Vec2& a, float radiusA, const b2Vec2& b, float radiusB) {
    const float distance = (a - b).Length();
    const float radii = radiusA + radiusB;
    return !(distance > radii && distance > b2_epsilon) || distance - radii < 10.0f * b2_epsilon;
}

/// A `ColliderShape` as Box2D tests it.
class TestShape {
public:
    explicit TestShape(const ColliderShape& shape) : _isCircle(shape.isCircle) {
        const b2Vec2 half = ToMetres(shape.halfSize);
        if (_isCircle) {
            _circle.m_radius = half.x;
        } else {
            _box.SetAsBox(half.x, half.y);
            _box.m_radius = 0.0f;
        }
        _pose.p = ToMetres(shape.center);
        _pose.q.c = shape.axis.x;
        _pose.q.s = shape.axis.y;
    }

    bool Overlaps(const TestShape& other) const {
        if (_isCircle && other._isCircle)
            return CirclesTouch(_pose.p, _circle.m_radius, other._pose.p, other._circle.m_radius);
        return b2TestOverlap(Get(), 0, other.Get(), 0, _pose, other._pose);
    }

private:
    const b2Shape* Get() const { return _isCircle ? static_cast<const b2Shape*>(&_circle) : &_box; }

    b2CircleShape _circle;
    b2PolygonShape _box;
    b2Transform _pose;
    bool _isCircle;
};

template <class F>
struct TreeVisitor {
    bool QueryCallback(int proxy) {
        visit(proxy);
        return true;
    }
    F visit;
};

}  // namespace

Broadphase::Broadphase() : _tree(std::make_unique<b2DynamicTree>()) {}

Broadphase::~Broadphase() = default;

void Broadphase::Add(Collider& collider) {
    collider._slot = static_cast<int>(_entries.size());
    _entries.push_back({.collider = &collider, .serial = _nextSerial++});
}

void Broadphase::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    Entry& entry = _entries[std::exchange(collider._slot, -1)];
    if (entry.proxy >= 0) _tree->DestroyProxy(entry.proxy);
    entry = {};
}

void Broadphase::Compact() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.collider; });
    for (int slot = 0; Entry & entry : _entries) entry.collider->_slot = slot++;
}

void Broadphase::Refresh(bool includeSensors) {
    for (Entry& entry : _entries) {
        if (!entry.collider || (entry.collider->IsSensor() && !includeSensors)) continue;
        entry.shape = entry.collider->Shape();
        entry.extent = ExtentOf(entry.shape);
        if (entry.collider->IsSensor() || !HasArea(entry.shape)) continue;
        if (entry.proxy < 0) {
            entry.proxy = _tree->CreateProxy(BoundsOf(entry.shape), entry.collider);
        } else {
            _tree->MoveProxy(entry.proxy, BoundsOf(entry.shape), {0.0f, 0.0f});
        }
    }
}

void Broadphase::FindOverlaps(const ColliderShape& shape, std::vector<int>& slots, int firstSlot) const {
    slots.clear();
    if (!HasArea(shape)) return;
    const Rect extent = ExtentOf(shape);
    const TestShape self(shape);
    auto test = [&](int proxy) {
        const int slot = static_cast<Collider*>(_tree->GetUserData(proxy))->_slot;
        if (slot < firstSlot) return;
        const Entry& entry = _entries[slot];
        const ColliderShape& other = entry.shape;
        if (&other != &shape && HasArea(other) && !AreApart(extent, entry.extent) && self.Overlaps(TestShape(other)))
            slots.push_back(slot);
    };
    TreeVisitor<decltype(test)> visitor{test};
    _tree->Query(&visitor, BoundsOf(shape));
    std::ranges::sort(slots);
}

std::vector<Handle<Collider>> Broadphase::Query(const ColliderShape& shape) {
    Refresh(false);
    std::vector<int> slots;
    FindOverlaps(shape, slots);
    std::vector<Handle<Collider>> hits;
    hits.reserve(slots.size());
    for (int slot : slots) hits.emplace_back(_entries[slot].collider);
    return hits;
}

void Broadphase::ReportNewContacts() {
    Compact();
    Refresh(true);

    std::vector<std::pair<int, int>> contacts;
    std::vector<int> others;
    for (int slot = 0; Entry & entry : _entries) {
        // Two colliders of the tree find each other, and the older one keeps the pair, so the newer
        // need not test it again.
        FindOverlaps(entry.shape, others, entry.collider->IsSensor() ? 0 : slot);
        for (int other : others)
            if (std::ranges::count(entry.touching, _entries[other].serial) == 0) contacts.emplace_back(slot, other);
        entry.touching.clear();
        for (int other : others) entry.touching.push_back(_entries[other].serial);
        ++slot;
    }

    for (auto [slot, other] : contacts) Report(slot, other);
}

void Broadphase::Report(int slot, int otherSlot) {
    Collider* first = _entries[slot].collider;
    Collider* second = _entries[otherSlot].collider;
    if (!first || !second || &first->Node() == &second->Node()) return;
    for (auto [self, other] : {std::pair(first, second), std::pair(second, first)}) {
        const auto& components = self->Node().Components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]->IsLive()) Guarded([&, other = other] { components[i]->OnTriggerEnter(*other); });
    }
}

}  // namespace engine
