#include "engine/physics/Broadphase.h"

#include <box2d/b2_circle_shape.h>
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

/// Closed intervals, unlike `Rect::Overlaps`.
bool Meet(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect Widened(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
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

b2Vec2 ToBox2d(Vec2 metres) {
    return {metres.x, metres.y};
}

}  // namespace

Broadphase::Proxy Broadphase::ProxyOf(const ColliderShape& shape) {
    const b2Vec2 center = ToMetres(shape.center);
    const b2Vec2 half = ToMetres(shape.halfSize);
    return {.extent = ExtentOf(shape),
            .center = {center.x, center.y},
            .halfSize = {half.x, half.y},
            .axis = shape.axis,
            .isCircle = shape.isCircle,
            .hasArea = HasArea(shape)};
}

bool Broadphase::Touch(const Proxy& a, const Proxy& b) {
    if (AreApart(a.extent, b.extent)) return false;
    const b2Vec2 centerA = ToBox2d(a.center);
    const b2Vec2 centerB = ToBox2d(b.center);
    if (a.isCircle && b.isCircle) return CirclesTouch(centerA, a.halfSize.x, centerB, b.halfSize.x);
    auto pose = [](const Proxy& proxy) {
        b2Transform transform;
        transform.p = ToBox2d(proxy.center);
        transform.q.c = proxy.axis.x;
        transform.q.s = proxy.axis.y;
        return transform;
    };
    const b2Transform poseA = pose(a);
    const b2Transform poseB = pose(b);
    std::optional<bool> touch;
    if (a.isCircle) touch = CircleTouchesBox(centerA, a.halfSize.x, ToBox2d(b.halfSize), poseB);
    if (b.isCircle) touch = CircleTouchesBox(centerB, b.halfSize.x, ToBox2d(a.halfSize), poseA);
    if (touch) return *touch;
    // Box2D's own shapes are only built for the general test.
    auto build = [](const Proxy& proxy, b2CircleShape& circle, b2PolygonShape& box) -> const b2Shape* {
        if (proxy.isCircle) {
            circle.m_radius = proxy.halfSize.x;
            return &circle;
        }
        box.SetAsBox(proxy.halfSize.x, proxy.halfSize.y);
        box.m_radius = 0.0f;
        return &box;
    };
    b2CircleShape circleA;
    b2PolygonShape boxA;
    b2CircleShape circleB;
    b2PolygonShape boxB;
    return b2TestOverlap(build(a, circleA, boxA), 0, build(b, circleB, boxB), 0, poseA, poseB);
}

Broadphase::Broadphase() = default;

Broadphase::~Broadphase() = default;

void Broadphase::Add(Collider& collider) {
    collider._slot = static_cast<int>(_entries.size());
    _entries.push_back({.collider = &collider, .serial = _nextSerial++, .isSensor = collider.IsSensor()});
}

void Broadphase::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    _entries[std::exchange(collider._slot, -1)] = {};
    ++_removed;
}

void Broadphase::Compact() {
    // Now and then, so that the many that come and go in every step do not move all the others each time.
    if (_removed * 4 <= _entries.size()) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.collider; });
    for (int slot = 0; Entry & entry : _entries) entry.collider->_slot = slot++;
    _removed = 0;
}

void Broadphase::RefreshShapes() {
    _proxies.resize(_entries.size());
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        const Entry& entry = _entries[slot];
        if (!entry.collider || entry.isSensor) continue;
        _proxies[slot] = ProxyOf(entry.collider->Shape());
    }
}

void Broadphase::Group::Build(const std::vector<Proxy>& proxies) {
    bounds = proxies[members.front()].extent;
    for (int slot : members) {
        const Rect& extent = proxies[slot].extent;
        bounds = {glm::min(bounds.min, extent.min), glm::max(bounds.max, extent.max)};
    }
    // About two cells for each member, fewer where they lie in a line.
    constexpr int kMostAlong = 64;
    const Vec2 size = glm::max(bounds.Size(), Vec2(1.0f));
    const float side = std::sqrt(size.x * size.y / (2.0f * static_cast<float>(members.size())));
    auto along = [side](float length) { return static_cast<int>(std::clamp(length / side, 1.0f, float{kMostAlong})); };
    columns = along(size.x);
    rows = along(size.y);
    cellSize = size / Vec2(static_cast<float>(columns), static_cast<float>(rows));

    firsts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (int slot : members) ForEachCell(proxies[slot].extent, [this](int cell) { ++firsts[cell + 1]; });
    for (std::size_t cell = 1; cell < firsts.size(); ++cell) firsts[cell] += firsts[cell - 1];
    cells.resize(static_cast<std::size_t>(firsts.back()));
    std::vector<int> filled(firsts.begin(), firsts.end() - 1);
    for (int slot : members) ForEachCell(proxies[slot].extent, [&](int cell) { cells[filled[cell]++] = slot; });
}

template <class F>
void Broadphase::Group::ForEachCell(const Rect& extent, F visit) const {
    // The same rounding for members and for those that look for them, so that two that meet share a cell.
    auto index = [](float at, float from, float cell, int count) {
        return static_cast<int>(std::clamp((at - from) / cell, 0.0f, static_cast<float>(count - 1)));
    };
    const int left = index(extent.min.x, bounds.min.x, cellSize.x, columns);
    const int right = index(extent.max.x, bounds.min.x, cellSize.x, columns);
    const int bottom = index(extent.min.y, bounds.min.y, cellSize.y, rows);
    const int top = index(extent.max.y, bounds.min.y, cellSize.y, rows);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) visit(row * columns + column);
}

void Broadphase::Sort() {
    for (Group& group : _groups) group.members.clear();
    _seekers.clear();
    _soughtBySeekers = 0;
    std::uint32_t sought = 0;
    _proxies.resize(_entries.size());
    for (int slot = 0; Entry & entry : _entries) {
        if (!entry.collider) {
            ++slot;
            continue;
        }
        // From the components as they are in the first step of each spell, by when whoever switched it
        // on has set them up.
        if (!entry.ownFilter) entry.ownFilter = entry.collider->Filter();
        Proxy& proxy = _proxies[slot];
        proxy = ProxyOf(entry.collider->Shape());
        proxy.category = entry.ownFilter->category;
        proxy.mask = _isFiltering ? entry.ownFilter->mask : ContactFilter::kEvery;
        sought |= proxy.mask;
        if (!entry.isSensor && proxy.hasArea) {
            auto group = std::ranges::find(_groups, proxy.category, &Group::category);
            if (group == _groups.end()) group = _groups.insert(_groups.end(), Group{.category = proxy.category});
            group->members.push_back(slot);
            if (proxy.mask != 0) {
                _seekers.push_back(slot);
                _soughtBySeekers |= proxy.mask;
            }
        }
        ++slot;
    }
    std::erase_if(_groups, [](const Group& group) { return group.members.empty(); });
    for (Group& group : _groups) {
        group.isSought = (group.category & sought) != 0;
        if (group.isSought) group.Build(_proxies);
    }
    ResetStamps();
}

void Broadphase::ResetStamps() {
    // The marks only grow, so that those of other steps never pass for this one's.
    constexpr std::uint32_t kLatestStamp = 0xf0000000;
    if (_stamp > kLatestStamp) {
        _stamps.clear();
        _stamp = 0;
    }
    _stamps.resize(_entries.size(), 0);
}

void Broadphase::FindOverlaps(int slot, std::vector<int>& slots, int firstSlot) const {
    slots.clear();
    const Proxy& self = _proxies[slot];
    const bool isSought = (self.category & _soughtBySeekers) != 0;
    if ((self.mask == 0 && !isSought) || !self.hasArea) return;
    auto test = [&](int other) {
        if (other >= firstSlot && other != slot && Touch(self, _proxies[other])) slots.push_back(other);
    };
    // Those of the categories that it looks for, then those that look for it and are not among them.
    if (self.mask != 0) {
        const Rect reach = Widened(self.extent, kApartUnits);
        for (const Group& group : _groups) {
            if ((group.category & self.mask) == 0 || !Meet(reach, group.bounds)) continue;
            ++_stamp;
            group.ForEachCell(reach, [&](int cell) {
                for (int index = group.firsts[cell]; index < group.firsts[cell + 1]; ++index) {
                    const int other = group.cells[index];
                    if (std::exchange(_stamps[other], _stamp) != _stamp) test(other);
                }
            });
        }
    }
    if (isSought) {
        for (int other : _seekers) {
            const Proxy& looking = _proxies[other];
            if ((looking.mask & self.category) != 0 && (looking.category & self.mask) == 0) test(other);
        }
    }
    if (slots.size() > 1) std::ranges::sort(slots);
}

std::vector<Handle<Collider>> Broadphase::Query(const ColliderShape& shape) {
    RefreshShapes();
    std::vector<Handle<Collider>> hits;
    const Proxy probe = ProxyOf(shape);
    if (!probe.hasArea) return hits;
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        const Entry& entry = _entries[slot];
        if (entry.collider && !entry.isSensor && _proxies[slot].hasArea && Touch(probe, _proxies[slot]))
            hits.emplace_back(entry.collider);
    }
    return hits;
}

void Broadphase::ReportNewContacts() {
    Compact();
    Sort();

    std::vector<std::pair<int, int>> contacts;
    std::vector<int> others;
    for (int slot = 0; Entry & entry : _entries) {
        if (!entry.collider) {
            ++slot;
            continue;
        }
        // Two that are not sensors find each other, and the older one keeps the pair, so the newer
        // need not test it again.
        FindOverlaps(slot, others, entry.isSensor ? 0 : slot);
        // Both in serial order.
        auto touched = entry.touching.begin();
        for (int other : others) {
            const std::uint64_t serial = _entries[other].serial;
            while (touched != entry.touching.end() && *touched < serial) ++touched;
            if (touched == entry.touching.end() || *touched != serial) contacts.emplace_back(slot, other);
        }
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
