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

}  // namespace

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

void Broadphase::Refresh(bool includeSensors) {
    for (Entry& entry : _entries) {
        if (!entry.collider || (entry.isSensor && !includeSensors)) continue;
        entry.shape = entry.collider->Shape();
        entry.extent = ExtentOf(entry.shape);
    }
}

void Broadphase::Group::Build(const std::vector<Entry>& entries) {
    bounds = entries[members.front()].extent;
    for (int slot : members) {
        const Rect& extent = entries[slot].extent;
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
    for (int slot : members) ForEachCell(entries[slot].extent, [this](int cell) { ++firsts[cell + 1]; });
    for (std::size_t cell = 1; cell < firsts.size(); ++cell) firsts[cell] += firsts[cell - 1];
    cells.resize(static_cast<std::size_t>(firsts.back()));
    std::vector<int> filled(firsts.begin(), firsts.end() - 1);
    for (int slot : members) ForEachCell(entries[slot].extent, [&](int cell) { cells[filled[cell]++] = slot; });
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
    std::uint32_t sought = 0;
    for (int slot = 0; Entry & entry : _entries) {
        if (!entry.collider) {
            ++slot;
            continue;
        }
        // From the components as they are in the first step of each spell, by when whoever switched it
        // on has set them up.
        if (!entry.ownFilter) entry.ownFilter = entry.collider->Filter();
        entry.filter = *entry.ownFilter;
        if (!_isFiltering) entry.filter.mask = ContactFilter::kEvery;
        sought |= entry.filter.mask;
        if (!entry.isSensor && HasArea(entry.shape)) {
            auto group = std::ranges::find(_groups, entry.filter.category, &Group::category);
            if (group == _groups.end()) group = _groups.insert(_groups.end(), Group{.category = entry.filter.category});
            group->members.push_back(slot);
            if (entry.filter.mask != 0) _seekers.push_back(slot);
        }
        ++slot;
    }
    std::erase_if(_groups, [](const Group& group) { return group.members.empty(); });
    for (Group& group : _groups) {
        group.isSought = (group.category & sought) != 0;
        if (group.isSought) group.Build(_entries);
    }
    // The marks only grow, so that those of other steps never pass for this one's.
    constexpr std::uint32_t kLatestStamp = 0xf0000000;
    if (_stamp > kLatestStamp) {
        _stamps.clear();
        _stamp = 0;
    }
    _stamps.resize(_entries.size(), 0);
}

bool Broadphase::Touch(const Entry& entry, const TestShape& self, int otherSlot) const {
    const Entry& other = _entries[otherSlot];
    return &other != &entry && !AreApart(entry.extent, other.extent) && self.Overlaps(TestShape(other.shape));
}

void Broadphase::FindOverlaps(int slot, std::vector<int>& slots, int firstSlot) const {
    slots.clear();
    const Entry& entry = _entries[slot];
    const ContactFilter& filter = entry.filter;
    if ((filter.mask == 0 && _seekers.empty()) || !HasArea(entry.shape)) return;
    const Rect reach = Widened(entry.extent, kApartUnits);
    std::optional<TestShape> self;
    auto test = [&](int other) {
        if (other < firstSlot) return;
        if (!self) self.emplace(entry.shape);
        if (Touch(entry, *self, other)) slots.push_back(other);
    };
    // Those of the categories that it looks for, then those that look for it and are not among them.
    for (const Group& group : _groups) {
        if ((group.category & filter.mask) == 0 || !Meet(reach, group.bounds)) continue;
        ++_stamp;
        group.ForEachCell(reach, [&](int cell) {
            for (int index = group.firsts[cell]; index < group.firsts[cell + 1]; ++index) {
                const int other = group.cells[index];
                if (std::exchange(_stamps[other], _stamp) != _stamp) test(other);
            }
        });
    }
    for (int other : _seekers) {
        const ContactFilter& looking = _entries[other].filter;
        if ((looking.mask & filter.category) != 0 && (looking.category & filter.mask) == 0) test(other);
    }
    std::ranges::sort(slots);
}

std::vector<Handle<Collider>> Broadphase::Query(const ColliderShape& shape) {
    Refresh(false);
    std::vector<Handle<Collider>> hits;
    if (!HasArea(shape)) return hits;
    const Entry probe{.shape = shape, .extent = ExtentOf(shape)};
    const TestShape self(shape);
    for (int slot = 0; const Entry& entry : _entries) {
        if (entry.collider && !entry.isSensor && HasArea(entry.shape) && Touch(probe, self, slot))
            hits.emplace_back(entry.collider);
        ++slot;
    }
    return hits;
}

void Broadphase::ReportNewContacts() {
    Compact();
    Refresh(true);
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
