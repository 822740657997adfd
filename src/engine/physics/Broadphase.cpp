#include "engine/physics/Broadphase.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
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

/// A circle and a box touch where the general test would find them touching: it is spared wherever the
/// answer is clear by more than the errors of both, which are far below this.
constexpr float kClearMetres = kApartUnits * kMetresPerUnit;

/// Whether the circle touches the box, or nothing where only the general test can tell.
std::optional<bool> CircleTouchesBox(const b2Vec2& center, float radius, const b2Vec2& half, const b2Transform& box) {
    const b2Vec2 local = b2MulT(box.q, center - box.p);
    const b2Vec2 nearest(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y));
    const float distance = (local - nearest).Length();
    if (distance > radius + kClearMetres) return false;
    if (distance < radius - kClearMetres) return true;
    return std::nullopt;
}

/// A `ColliderShape` as Box2D tests it. Box2D's own shapes are only built for the general test.
class TestShape {
public:
    explicit TestShape(const ColliderShape& shape) : _half(ToMetres(shape.halfSize)), _isCircle(shape.isCircle) {
        _pose.p = ToMetres(shape.center);
        _pose.q.c = shape.axis.x;
        _pose.q.s = shape.axis.y;
    }

    bool Overlaps(const TestShape& other) const {
        if (_isCircle && other._isCircle) return CirclesTouch(_pose.p, _half.x, other._pose.p, other._half.x);
        std::optional<bool> touch;
        if (_isCircle) touch = CircleTouchesBox(_pose.p, _half.x, other._half, other._pose);
        if (other._isCircle) touch = CircleTouchesBox(other._pose.p, other._half.x, _half, _pose);
        if (touch) return *touch;
        b2CircleShape circle;
        b2PolygonShape box;
        b2CircleShape otherCircle;
        b2PolygonShape otherBox;
        return b2TestOverlap(Build(circle, box), 0, other.Build(otherCircle, otherBox), 0, _pose, other._pose);
    }

private:
    const b2Shape* Build(b2CircleShape& circle, b2PolygonShape& box) const {
        if (_isCircle) {
            circle.m_radius = _half.x;
            return &circle;
        }
        box.SetAsBox(_half.x, _half.y);
        box.m_radius = 0.0f;
        return &box;
    }

    b2Vec2 _half;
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

Broadphase::Broadphase() : _seekers(std::make_unique<b2DynamicTree>()) {}

Broadphase::~Broadphase() = default;

void Broadphase::Add(Collider& collider) {
    collider._slot = static_cast<int>(_entries.size());
    _entries.push_back({.collider = &collider, .serial = _nextSerial++});
}

void Broadphase::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    Entry& entry = _entries[std::exchange(collider._slot, -1)];
    Unplace(entry);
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
        entry.filter = entry.collider->Filter();
        if (!_isFiltering) entry.filter.mask = ContactFilter::kEvery;
        if (!entry.collider->IsSensor() && HasArea(entry.shape)) Place(entry);
    }
}

void Broadphase::Place(Entry& entry) {
    const b2AABB bounds = BoundsOf(entry.shape);
    auto tree = std::ranges::find(_trees, entry.filter.category, &Tree::category);
    if (tree == _trees.end()) {
        _trees.push_back({.category = entry.filter.category, .tree = std::make_unique<b2DynamicTree>()});
        tree = std::prev(_trees.end());
    }
    const int index = static_cast<int>(tree - _trees.begin());
    if (entry.tree != index) {
        if (entry.tree >= 0) _trees[entry.tree].tree->DestroyProxy(entry.proxy);
        entry.tree = index;
        entry.proxy = tree->tree->CreateProxy(bounds, entry.collider);
    } else {
        tree->tree->MoveProxy(entry.proxy, bounds, {0.0f, 0.0f});
    }
    if (entry.filter.mask == 0) {
        if (entry.seekerProxy >= 0) _seekers->DestroyProxy(std::exchange(entry.seekerProxy, -1));
    } else if (entry.seekerProxy < 0) {
        entry.seekerProxy = _seekers->CreateProxy(bounds, entry.collider);
    } else {
        _seekers->MoveProxy(entry.seekerProxy, bounds, {0.0f, 0.0f});
    }
}

void Broadphase::Unplace(Entry& entry) {
    if (entry.tree >= 0) _trees[entry.tree].tree->DestroyProxy(entry.proxy);
    if (entry.seekerProxy >= 0) _seekers->DestroyProxy(entry.seekerProxy);
    entry.tree = entry.proxy = entry.seekerProxy = -1;
}

void Broadphase::FindOverlaps(const ColliderShape& shape, const ContactFilter& filter, std::vector<int>& slots,
                              int firstSlot) const {
    slots.clear();
    if (!HasArea(shape)) return;
    const Rect extent = ExtentOf(shape);
    const TestShape self(shape);
    const b2AABB bounds = BoundsOf(shape);
    // Those of the categories that it looks for, then those that look for it and are not among them.
    bool isSeeking = false;
    auto test = [&](int proxy, const b2DynamicTree& tree) {
        const int slot = static_cast<Collider*>(tree.GetUserData(proxy))->_slot;
        if (slot < firstSlot) return;
        const Entry& entry = _entries[slot];
        if (isSeeking && (entry.filter.mask & filter.category) == 0) return;
        if (isSeeking && (entry.filter.category & filter.mask) != 0) return;
        const ColliderShape& other = entry.shape;
        if (&other != &shape && HasArea(other) && !AreApart(extent, entry.extent) && self.Overlaps(TestShape(other)))
            slots.push_back(slot);
    };
    for (const Tree& tree : _trees) {
        if ((tree.category & filter.mask) == 0) continue;
        auto visit = [&](int proxy) { test(proxy, *tree.tree); };
        TreeVisitor<decltype(visit)> visitor{visit};
        tree.tree->Query(&visitor, bounds);
    }
    if (filter.category != 0) {
        isSeeking = true;
        auto visit = [&](int proxy) { test(proxy, *_seekers); };
        TreeVisitor<decltype(visit)> visitor{visit};
        _seekers->Query(&visitor, bounds);
    }
    std::ranges::sort(slots);
}

std::vector<Handle<Collider>> Broadphase::Query(const ColliderShape& shape) {
    Refresh(false);
    std::vector<int> slots;
    FindOverlaps(shape, {.category = 0, .mask = ContactFilter::kEvery}, slots);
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
        // Two colliders of the trees find each other, and the older one keeps the pair, so the newer
        // need not test it again.
        FindOverlaps(entry.shape, entry.filter, others, entry.collider->IsSensor() ? 0 : slot);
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
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!components[i]->IsLive()) continue;
            if (_watch) _watch(*components[i], *self, *other);
            Guarded([&, other = other] { components[i]->OnTriggerEnter(*other); });
        }
    }
}

}  // namespace engine
