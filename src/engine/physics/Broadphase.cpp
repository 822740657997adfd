#include "engine/physics/Broadphase.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <xmmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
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
inline Rect ExtentOf(const ColliderShape& shape) {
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

/// What every reach meets but one that is not a number, and what none meets.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
const Rect kEverything{Vec2(-kInfinity), Vec2(kInfinity)};
const Rect kNothing{Vec2(kInfinity), Vec2(-kInfinity)};

/// The bits of a word of members' bits, `word`, that are of the members from `first` on.
std::uint64_t BitsFrom(std::size_t first, std::size_t word) {
    const std::size_t bit = word * 64;
    return first <= bit ? ~std::uint64_t{0} : first - bit >= 64 ? 0 : ~std::uint64_t{0} << (first - bit);
}

/// A circle and a box touch where the general test would find them touching: it is spared wherever the
/// answer is clear by more than the errors of both, which are far below this.
constexpr float kClearMetres = kApartUnits * kMetresPerUnit;

/// Up to this size the errors of a few operations on a box's or a circle's measures are far below
/// `kClearMetres`.
constexpr float kModestMetres = 100.0f;

/// Whether the circle touches the box, or nothing where only the general test can tell.
inline std::optional<bool> CircleTouchesBox(const b2Vec2& center, float radius, const b2Vec2& half,
                                            const b2Transform& box) {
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
    explicit TestShape(const ColliderShape& shape)
        : _half(ToMetres(shape.halfSize)),
          _isCircle(shape.isCircle),
          _isUpright(!shape.isCircle && shape.axis.y == 0.0f && std::abs(shape.axis.x) == 1.0f &&
                     std::max(_half.x, _half.y) < kModestMetres) {
        _pose.p = ToMetres(shape.center);
        _pose.q.c = shape.axis.x;
        _pose.q.s = shape.axis.y;
    }

    /// Most pairs that touch are of a circle and an upright box, whose turn leaves `CircleTouchesBox`'s
    /// `local` the centre's offset from the box's, to the bit. Where that lies within the box along one axis,
    /// the distance that the test finds is how far it lies out of the box along the other, or zero; where
    /// that is less than the radius by more than the test's tolerance and its errors, it finds them touching.
    /// Beyond a corner, the distance is the root of the squares of how far it lies out along each. So the
    /// search sees most of them touch in a few operations, on four lanes.
    class Beside {
    public:
        /// For this circle, or for none where it is not one that the test would find touching wherever its
        /// centre lies within a box.
        explicit Beside(const TestShape& circle) {
            const bool isClear =
                circle._isCircle && circle._half.x - kClearMetres > 0.0f && circle._half.x < kModestMetres;
            const b2Vec2 centre = isClear ? circle._pose.p : b2Vec2(kFarthest, kFarthest);
            const float reachOut = circle._half.x - 2.0f * kClearMetres;
            _centres = _mm_setr_ps(centre.x, centre.y, centre.x, centre.y);
            _widths = _mm_setr_ps(0.0f, reachOut, reachOut, 0.0f);
            _cornerReach = isClear && reachOut > 0.0f ? reachOut * reachOut : -1.0f;
            const float reachApart = circle._half.x + 2.0f * kClearMetres;
            _apartReach = isClear ? reachApart * reachApart : std::numeric_limits<float>::infinity();
        }

        /// One where the exact test would find the circle touching `box` by the above, zero where it would find
        /// them apart by far, and minus one where only it can tell: the centre's distances from the box's along
        /// x and y, twice, against [half.x beside.y beside.x half.y]; then from a corner or an edge beyond.
        [[gnu::always_inline]] int Tell(const TestShape& box) const {
            static_assert(offsetof(TestShape, _pose) == offsetof(TestShape, _half) + sizeof(b2Vec2));
            const __m128 lanes = _mm_loadu_ps(&box._half.x);
            const __m128 apart = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_sub_ps(_centres, _mm_movehl_ps(lanes, lanes)));
            const __m128 limits = _mm_add_ps(_mm_movelh_ps(lanes, lanes), _widths);
            const int within = _mm_movemask_ps(_mm_cmple_ps(apart, limits));
            if (!box._isUpright) return -1;
            if ((within & 3) == 3 || (within & 12) == 12) return 1;
            // The test's distance is the root of these squares, to the bit; where they are less than the square of
            // the radius less twice its tolerance, or more than that of the radius and twice its tolerance, it
            // finds the circle touching, or apart, by far more than its errors. What is not a number stays so,
            // and is left to the test.
            const __m128 beyond = _mm_max_ps(_mm_setzero_ps(), _mm_sub_ps(apart, _mm_movelh_ps(lanes, lanes)));
            const __m128 squares = _mm_mul_ps(beyond, beyond);
            const float distance = _mm_cvtss_f32(_mm_add_ss(squares, _mm_shuffle_ps(squares, squares, 1)));
            return distance < _cornerReach ? 1 : distance > _apartReach ? 0 : -1;
        }

        /// Four boxes' centres and half sizes in metres, lane by lane. A box that is not upright
        /// has a width that is not a number, which meets nothing and leaves every distance not a number.
        struct Four {
            alignas(16) float x[4];
            alignas(16) float y[4];
            alignas(16) float halfX[4];
            alignas(16) float halfY[4];
        };

        /// `Tell` for four boxes at once, lane by lane in the same operations, with what it reads of the circle
        /// in every lane.
        class Lanes {
        public:
            explicit Lanes(const Beside& beside)
                : _x(_mm_shuffle_ps(beside._centres, beside._centres, 0)),
                  _y(_mm_shuffle_ps(beside._centres, beside._centres, 0x55)),
                  _reachOut(_mm_shuffle_ps(beside._widths, beside._widths, 0x55)),
                  _cornerReach(_mm_set1_ps(beside._cornerReach)),
                  _apartReach(_mm_set1_ps(beside._apartReach)) {}

            /// Of the lanes in `asked`, those in which the exact test would find the circle touching, and in
            /// `unknown` those that only it can tell, as every lane of a box that is not upright.
            [[gnu::always_inline]] int Tell(const Four& boxes, int asked, int& unknown) const {
                const __m128 sign = _mm_set1_ps(-0.0f);
                const __m128 halfX = _mm_load_ps(boxes.halfX);
                const __m128 halfY = _mm_load_ps(boxes.halfY);
                const __m128 apartX = _mm_andnot_ps(sign, _mm_sub_ps(_x, _mm_load_ps(boxes.x)));
                const __m128 apartY = _mm_andnot_ps(sign, _mm_sub_ps(_y, _mm_load_ps(boxes.y)));
                const __m128 inside = _mm_or_ps(
                    _mm_and_ps(_mm_cmple_ps(apartX, halfX), _mm_cmple_ps(apartY, _mm_add_ps(halfY, _reachOut))),
                    _mm_and_ps(_mm_cmple_ps(apartX, _mm_add_ps(halfX, _reachOut)), _mm_cmple_ps(apartY, halfY)));
                const __m128 beyondX = _mm_max_ps(_mm_setzero_ps(), _mm_sub_ps(apartX, halfX));
                const __m128 beyondY = _mm_max_ps(_mm_setzero_ps(), _mm_sub_ps(apartY, halfY));
                const __m128 distance = _mm_add_ps(_mm_mul_ps(beyondX, beyondX), _mm_mul_ps(beyondY, beyondY));
                const int touching = asked & _mm_movemask_ps(_mm_or_ps(inside, _mm_cmplt_ps(distance, _cornerReach)));
                unknown = asked & ~touching;
                // Mostly none, as most that meet touch.
                if (unknown != 0) unknown &= ~_mm_movemask_ps(_mm_cmpgt_ps(distance, _apartReach));
                return touching;
            }

        private:
            __m128 _x;
            __m128 _y;
            __m128 _reachOut;
            __m128 _cornerReach;
            __m128 _apartReach;
        };

    private:
        __m128 _centres;
        __m128 _widths;
        /// The squares of the distances within which it touches a box by far, below zero where none, and beyond
        /// which it is apart by far, infinite where it is not a circle that `_centres` holds.
        float _cornerReach;
        float _apartReach;
    };

    /// Puts its centre and half size in a lane of `four`, its width not a number where it is not upright.
    void Place(Beside::Four& four, int lane) const {
        four.x[lane] = _pose.p.x;
        four.y[lane] = _pose.p.y;
        four.halfX[lane] = _isUpright ? _half.x : std::numeric_limits<float>::quiet_NaN();
        four.halfY[lane] = _half.y;
    }

    /// Inlined in the search, which tests thousands of pairs in each step.
    [[gnu::always_inline]] bool Overlaps(const TestShape& other) const {
        if (_isCircle && other._isCircle) return CirclesTouch(_pose.p, _half.x, other._pose.p, other._half.x);
        std::optional<bool> touch;
        if (_isCircle) touch = CircleTouchesBox(_pose.p, _half.x, other._half, other._pose);
        if (other._isCircle) touch = CircleTouchesBox(other._pose.p, other._half.x, _half, _pose);
        return touch ? *touch : OverlapsInGeneral(other);
    }

private:
    [[gnu::noinline]] bool OverlapsInGeneral(const TestShape& other) const {
        b2CircleShape circle;
        b2PolygonShape box;
        b2CircleShape otherCircle;
        b2PolygonShape otherBox;
        return b2TestOverlap(Build(circle, box), 0, other.Build(otherCircle, otherBox), 0, _pose, other._pose);
    }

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
    /// A box of a modest size turned by none or by half a turn.
    bool _isUpright;
};

/// A member's bounds, and its shape exactly as the tests take it, made when the view is built. The bounds are
/// kept as [min.x min.y -max.x -max.y], so that one comparison of four lanes with a reach kept as [max.x max.y
/// -min.x -min.y] tells whether they meet, as `Meet` does: turning a sign is exact, and what is not a number
/// meets nothing either way.
struct Broadphase::View::Candidate {
    __m128 lower;
    TestShape test;

    static __m128 Lower(const Rect& extent) {
        return _mm_setr_ps(extent.min.x, extent.min.y, -extent.max.x, -extent.max.y);
    }
    static __m128 Upper(const Rect& reach) { return _mm_setr_ps(reach.max.x, reach.max.y, -reach.min.x, -reach.min.y); }
    [[gnu::always_inline]] bool Meets(__m128 upper) const { return _mm_movemask_ps(_mm_cmple_ps(lower, upper)) == 15; }
};

/// Four members' bounds and measures, lane by lane, for a search with many candidates, which tests four at once:
/// the lanes whose bounds meet the reach as `Candidate::Meets` tells it.
struct Broadphase::View::Quad {
    alignas(16) float lower[4][4];
    TestShape::Beside::Four boxes;

    /// For the reach's `Candidate::Upper`, each of its lanes in all four.
    [[gnu::always_inline]] int Meets(const __m128 (&upper)[4]) const {
        auto meets = [&](int side) { return _mm_cmple_ps(_mm_load_ps(lower[side]), upper[side]); };
        return _mm_movemask_ps(_mm_and_ps(_mm_and_ps(meets(0), meets(1)), _mm_and_ps(meets(2), meets(3))));
    }
};

Broadphase::Broadphase() = default;

Broadphase::~Broadphase() = default;

void Broadphase::Add(Collider& collider) {
    collider._isInSensors = collider.IsSensor();
    if (collider._isInSensors) {
        collider._slot = static_cast<int>(_sensors.entries.size());
        Sensor sensor{.serial = _nextSerial++};
        if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) sensor.Read(*circle);
        _sensors.Add(collider, sensor);
    } else {
        collider._slot = static_cast<int>(_bodies.entries.size());
        _bodies.Add(collider, {.serial = _nextSerial++});
    }
}

void Broadphase::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    const int slot = std::exchange(collider._slot, -1);
    if (collider._isInSensors)
        _sensors.Remove(slot);
    else {
        _bodies.Remove(slot);
        ++_bodiesChanged;
    }
}

void Broadphase::NoteKept(const Collider& collider) {
    if (!collider._isInSensors) return;
    Sensor& sensor = _sensors.entries[collider._slot];
    if (sensor.kind != Sensor::Kind::Other) sensor.Read(static_cast<const CircleCollider&>(collider));
}

void Broadphase::Sensor::Read(const CircleCollider& circle) {
    const KeptCircle& kept = static_cast<const Collider&>(circle)._kept;
    if (kept.place && kept.axes) {
        kind = Kind::Turned;
        place = kept.place;
        axes = kept.axes;
        radius = kept.radius;
    } else if (kept.place) {
        kind = Kind::Kept;
        place = kept.place;
        offset = kept.offset;
        radius = kept.radius;
    } else {
        kind = Kind::Circle;
        node = &circle.Node();
        offset = circle.Offset();
        radius = circle.Radius();
    }
}

template <class T>
void Broadphase::Row<T>::Add(Collider& collider, const T& entry) {
    entries.push_back(entry);
    colliders.push_back(&collider);
    touched.resize(touched.size() + stride, 0);
}

template <class T>
void Broadphase::Row<T>::Remove(int slot) {
    entries[slot] = {};
    colliders[slot] = nullptr;
    std::fill_n(TouchedBy(slot), stride, 0);
    ++removed;
}

template <class T>
void Broadphase::Row<T>::Widen(std::size_t words) {
    if (words <= stride) return;
    std::vector<std::uint64_t> wider(entries.size() * words, 0);
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        std::copy_n(&touched[slot * stride], stride, &wider[slot * words]);
    touched = std::move(wider);
    stride = words;
}

template <class T>
bool Broadphase::Row<T>::Compact() {
    // Now and then, so that the many that come and go in every step do not move all the others each time.
    if (removed * 4 <= entries.size()) return false;
    moved.assign(entries.size(), kGone);
    std::uint32_t kept = 0;
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        if (!colliders[slot]) continue;
        entries[kept] = entries[slot];
        colliders[kept] = colliders[slot];
        std::copy_n(&touched[slot * stride], stride, &touched[kept * stride]);
        colliders[kept]->_slot = static_cast<int>(kept);
        moved[slot] = kept++;
    }
    entries.resize(kept);
    colliders.resize(kept);
    touched.resize(kept * stride);
    removed = 0;
    return true;
}

void Broadphase::RefreshBodies() {
    for (std::size_t slot = 0; slot < _bodies.entries.size(); ++slot) {
        const Collider* collider = _bodies.colliders[slot];
        if (!collider) continue;
        Body& body = _bodies.entries[slot];
        body.shape = collider->Shape();
        body.extent = ExtentOf(body.shape);
        const bool hasArea = HasArea(body.shape);
        if (hasArea != body.hasArea) ++_bodiesChanged;
        body.hasArea = hasArea;
    }
}

int Broadphase::ViewOf(const Collider& collider) {
    const ContactFilter own = collider.Filter();
    auto found = std::ranges::find_if(
        _views, [&own](const View& view) { return view.own.category == own.category && view.own.mask == own.mask; });
    if (found != _views.end()) return static_cast<int>(found - _views.begin());
    _views.push_back({.own = own});
    _reachable.push_back(kEverything);
    return static_cast<int>(_views.size()) - 1;
}

void Broadphase::View::Build(const std::vector<Body>& bodies) {
    // The bounds of the members, and cells of about two for each member, fewer where they lie in a line.
    candidates.clear();
    bounds = bodies[members.front()].extent;
    for (int slot : members) {
        const Body& body = bodies[slot];
        const Rect& extent = body.extent;
        candidates.push_back({Candidate::Lower(extent), TestShape(body.shape)});
        bounds = {glm::min(bounds.min, extent.min), glm::max(bounds.max, extent.max)};
    }
    constexpr int kMostAlong = 64;
    const Vec2 size = glm::max(bounds.Size(), Vec2(1.0f));
    const float side = std::sqrt(size.x * size.y / (2.0f * static_cast<float>(members.size())));
    auto along = [side](float length) { return static_cast<int>(std::clamp(length / side, 1.0f, float{kMostAlong})); };
    columns = along(size.x);
    rows = along(size.y);
    cellSize = size / Vec2(static_cast<float>(columns), static_cast<float>(rows));
    lastCell = {static_cast<float>(columns - 1), static_cast<float>(rows - 1)};

    words = (members.size() + 63) / 64;
    cells.assign(static_cast<std::size_t>(columns * rows) * words, 0);
    for (std::size_t member = 0; member < members.size(); ++member) {
        const std::uint64_t bit = std::uint64_t{1} << (member % 64);
        ForEachCell(bodies[members[member]].extent,
                    [&](int cell) { cells[static_cast<std::size_t>(cell) * words + member / 64] |= bit; });
    }
}

void Broadphase::View::BuildQuads() {
    quadsIn = builtIn;
    quads.assign((candidates.size() + 3) / 4, {});
    for (std::size_t member = 0; member < candidates.size(); ++member) {
        Quad& quad = quads[member / 4];
        const int lane = static_cast<int>(member % 4);
        alignas(16) float lower[4];
        _mm_store_ps(lower, candidates[member].lower);
        for (int side = 0; side < 4; ++side) quad.lower[side][lane] = lower[side];
        candidates[member].test.Place(quad.boxes, lane);
    }
}

template <class F>
int Broadphase::View::ForEachCell(const Rect& extent, F visit) const {
    // The same rounding for members and for those that look for them, so that two that meet share a cell.
    auto index = [](float at, float from, float cell, float last) {
        return static_cast<int>(std::clamp((at - from) / cell, 0.0f, last));
    };
    const int left = index(extent.min.x, bounds.min.x, cellSize.x, lastCell.x);
    const int right = index(extent.max.x, bounds.min.x, cellSize.x, lastCell.x);
    const int bottom = index(extent.min.y, bounds.min.y, cellSize.y, lastCell.y);
    const int top = index(extent.max.y, bounds.min.y, cellSize.y, lastCell.y);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column) visit(row * columns + column);
    return (right - left + 1) * (top - bottom + 1);
}

void Broadphase::Build(int index) {
    View& view = _views[index];
    const bool wasBuilt = std::exchange(view.builtIn, _step) == _step - 1;
    // The members are found again only when the bodies that it may take have changed, which is seldom.
    if (view.gatheredIn != _bodiesChanged) {
        view.gatheredIn = _bodiesChanged;
        view.filter = view.own;
        if (!_isFiltering) view.filter.mask = ContactFilter::kEvery;
        std::swap(view.members, _gathered);
        view.members.clear();
        for (int slot = 0; const Body& body : _bodies.entries) {
            if (body.serial != 0 && body.hasArea && view.filter.Pairs(body.filter)) view.members.push_back(slot);
            ++slot;
        }
        // The old members are those of the last step, and where the bodies' row was compacted since, it was at
        // the start of this one. Those that stay keep their order. Only the entries searched in the last step
        // can hold bits, so where the view was not built then there are none to carry.
        _carriedTo.assign(_gathered.size(), -1);
        for (std::size_t old = 0, member = 0; wasBuilt && old < _gathered.size(); ++old) {
            std::uint32_t slot = static_cast<std::uint32_t>(_gathered[old]);
            if (_bodiesCompactedIn == _step) slot = _bodies.moved[slot];
            if (slot == kGone) continue;
            while (member < view.members.size() && static_cast<std::uint32_t>(view.members[member]) < slot) ++member;
            if (member < view.members.size() && static_cast<std::uint32_t>(view.members[member]) == slot)
                _carriedTo[old] = static_cast<int>(member);
        }
        const std::size_t words = (view.members.size() + 63) / 64;
        _bodies.Widen(words);
        _sensors.Widen(words);
        if (_found.size() < words) _found.resize(words);
        Carry(_bodies, index, view.words, _carriedTo);
        Carry(_sensors, index, view.words, _carriedTo);
        view.words = words;
    }
    if (!view.members.empty()) view.Build(_bodies.entries);
    _reachable[index] = view.members.empty() ? kNothing : view.bounds;
}

template <class T>
void Broadphase::Carry(Row<T>& row, int view, std::size_t words, const std::vector<int>& to) {
    for (int slot = 0; const T& entry : row.entries) {
        if (entry.view == view) {
            std::uint64_t* bits = row.TouchedBy(slot);
            _carried.assign(bits, bits + words);
            std::fill_n(bits, row.stride, 0);
            for (std::size_t word = 0; word < words; ++word) {
                for (std::uint64_t old = _carried[word]; old != 0; old &= old - 1) {
                    const int member = to[word * 64 + static_cast<std::size_t>(std::countr_zero(old))];
                    if (member >= 0) bits[member / 64] |= std::uint64_t{1} << (member % 64);
                }
            }
        }
        ++slot;
    }
}

/// What a search tests each candidate against: the shape, made once for the exact tests, which are only made where
/// a member's bounds meet the reach; all inlined, as a step tests thousands of pairs.
struct Broadphase::Probe {
    explicit Probe(const ColliderShape& shape, const Rect& reach)
        : self(shape), beside(self), upper(View::Candidate::Upper(reach)) {}

    TestShape self;
    TestShape::Beside beside;
    __m128 upper;
};

[[gnu::always_inline]] inline std::uint64_t Broadphase::View::Touching(const Probe& probe, std::size_t word,
                                                                       std::uint64_t bits) const {
    std::uint64_t touching = 0;
    for (; bits != 0; bits &= bits - 1) {
        const std::size_t member = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        const Candidate& candidate = candidates[member];
        if (!candidate.Meets(probe.upper)) continue;
        const TestShape& other = candidate.test;
        const int verdict = probe.beside.Tell(other);
        if (verdict > 0 || (verdict < 0 && probe.self.Overlaps(other))) touching |= bits & -bits;
    }
    return touching;
}

[[gnu::always_inline]] inline std::uint64_t Broadphase::View::TouchingFours(const Probe& probe,
                                                                            std::uint64_t bits) const {
    const __m128 upper = probe.upper;
    const __m128 uppers[4] = {_mm_shuffle_ps(upper, upper, 0), _mm_shuffle_ps(upper, upper, 0x55),
                              _mm_shuffle_ps(upper, upper, 0xaa), _mm_shuffle_ps(upper, upper, 0xff)};
    const TestShape::Beside::Lanes lanes(probe.beside);
    std::uint64_t touching = 0;
    while (bits != 0) {
        const int shift = std::countr_zero(bits) & ~3;
        const int asked = static_cast<int>(bits >> shift) & 15;
        bits &= ~(std::uint64_t{15} << shift);
        const std::size_t quad = static_cast<std::size_t>(shift / 4);
        const Quad& four = quads[quad];
        const int meets = four.Meets(uppers) & asked;
        if (meets == 0) continue;
        int unknown = 0;
        int touches = lanes.Tell(four.boxes, meets, unknown);
        for (int rest = unknown; rest != 0; rest &= rest - 1) {
            const std::size_t member =
                quad * 4 + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(rest)));
            if (probe.self.Overlaps(candidates[member].test)) touches |= rest & -rest;
        }
        touching |= static_cast<std::uint64_t>(touches) << shift;
    }
    return touching;
}

void Broadphase::Search(View& view, const ColliderShape& shape, Rect reach, int after, std::uint64_t* found) {
    // The members up to `after` are the first ones, as they lie in the row's order, and are left out by their bits.
    const std::size_t first =
        after < 0 ? 0 : static_cast<std::size_t>(std::ranges::upper_bound(view.members, after) - view.members.begin());
    const Probe probe(shape, reach);
    // Most views have at most 64 members, whose bits are gathered in a register. A reach over many cells meets many
    // of the members in them, which are then tested four at a time.
    if (view.words == 1) {
        std::uint64_t met = 0;
        const int cells = view.ForEachCell(reach, [&](int cell) { met |= view.cells[static_cast<std::size_t>(cell)]; });
        if (cells <= 4) {
            found[0] = view.Touching(probe, 0, met & BitsFrom(first, 0));
            return;
        }
        if (view.quadsIn != view.builtIn) view.BuildQuads();
        found[0] = view.TouchingFours(probe, met & BitsFrom(first, 0));
        return;
    }
    // Those of up to 128, as those that bullets search, in two.
    if (view.words == 2) {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        view.ForEachCell(reach, [&](int cell) {
            low |= view.cells[static_cast<std::size_t>(cell) * 2];
            high |= view.cells[static_cast<std::size_t>(cell) * 2 + 1];
        });
        found[0] = view.Touching(probe, 0, low & BitsFrom(first, 0));
        found[1] = view.Touching(probe, 1, high & BitsFrom(first, 1));
        return;
    }
    // The bits of the cells are gathered where those found are then left.
    std::fill_n(found, view.words, 0);
    view.ForEachCell(reach, [&](int cell) {
        const std::uint64_t* bits = &view.cells[static_cast<std::size_t>(cell) * view.words];
        for (std::size_t word = 0; word < view.words; ++word) found[word] |= bits[word];
    });
    for (std::size_t word = 0; word < view.words; ++word)
        found[word] = view.Touching(probe, word, found[word] & BitsFrom(first, word));
}

std::vector<Handle<Collider>> Broadphase::Query(const ColliderShape& shape) {
    RefreshBodies();
    std::vector<Handle<Collider>> hits;
    if (!HasArea(shape)) return hits;
    const Rect extent = ExtentOf(shape);
    const TestShape self(shape);
    for (std::size_t slot = 0; slot < _bodies.entries.size(); ++slot) {
        const Body& body = _bodies.entries[slot];
        if (body.serial != 0 && HasArea(body.shape) && !AreApart(extent, body.extent) &&
            self.Overlaps(TestShape(body.shape)))
            hits.emplace_back(_bodies.colliders[slot]);
    }
    return hits;
}

inline ColliderShape Broadphase::ShapeOf(const Sensor& sensor, int slot) const {
    if (sensor.kind == Sensor::Kind::Circle)
        return CircleCollider::ShapeAt(sensor.node->WorldTransform(), sensor.offset, sensor.radius);
    if (sensor.kind == Sensor::Kind::Turned)
        return CircleCollider::ShapeAt(sensor.axes->x, sensor.axes->y, *sensor.place, Vec2(0.0f), sensor.radius);
    return _sensors.colliders[slot]->Shape();
}

template <class T>
inline bool Broadphase::Note(Row<T>& row, int slot, const View& view, const std::uint64_t* found,
                             std::vector<Contact>& contacts) {
    // In the order of the members, which is that of the bodies' row.
    std::uint64_t* last = row.TouchedBy(slot);
    std::uint64_t any = 0;
    for (std::size_t word = 0; word < view.words; ++word) {
        for (std::uint64_t fresh = found[word] & ~last[word]; fresh != 0; fresh &= fresh - 1) {
            const std::size_t member = word * 64 + static_cast<std::size_t>(std::countr_zero(fresh));
            contacts.push_back({row.entries[slot].serial, slot, view.members[member]});
        }
        last[word] = found[word];
        any |= found[word];
    }
    return any != 0;
}

void Broadphase::FindOfBodies() {
    // Two bodies find each other, and the older one keeps the pair, so the newer need not test it again.
    for (int slot = 0; slot < static_cast<int>(_bodies.entries.size()); ++slot) {
        const Body& body = _bodies.entries[slot];
        if (body.serial == 0) continue;
        if (_views[body.view].builtIn != _step) Build(body.view);
        View& view = _views[body.view];
        std::fill_n(_found.begin(), view.words, 0);
        const Rect reach = Widened(body.extent, kApartUnits);
        if (!view.members.empty() && Meet(reach, view.bounds) && body.hasArea)
            Search(view, body.shape, reach, slot, _found.data());
        Note(_bodies, slot, view, _found.data(), _ofBodies);
    }
}

void Broadphase::FindOfSensors() {
    for (int slot = 0; slot < static_cast<int>(_sensors.entries.size()); ++slot) {
        Sensor& sensor = _sensors.entries[slot];
        // A removed entry has no view, and a new one none until its first step.
        if (sensor.view < 0) {
            if (sensor.serial == 0) continue;
            sensor.view = static_cast<std::int16_t>(ViewOf(*_sensors.colliders[slot]));
        }
        // Most sensors are kept circles far from everything that they may touch, whose reach is worked out
        // from their place, offset and radius as from their shape, to the bit, and that end here.
        const bool isKept = sensor.kind == Sensor::Kind::Kept;
        Vec2 center{0.0f};
        Rect reach;
        if (isKept) {
            center = sensor.offset + *sensor.place;
            reach = Widened({center - sensor.radius, center + sensor.radius}, kApartUnits);
            if (!Meet(reach, _reachable[sensor.view])) {
                if (sensor.mayTouch) Forget(slot);
                continue;
            }
        }
        const ColliderShape shape =
            isKept ? ColliderShape{.center = center, .halfSize = Vec2(sensor.radius), .isCircle = true}
                   : ShapeOf(sensor, slot);
        if (!isKept) reach = Widened(ExtentOf(shape), kApartUnits);
        bool isNear = isKept || Meet(reach, _reachable[sensor.view]);
        if (isNear && _views[sensor.view].builtIn != _step) {
            Build(sensor.view);
            isNear = Meet(reach, _reachable[sensor.view]);
        }
        if (isNear && HasArea(shape)) {
            View& view = _views[sensor.view];
            Search(view, shape, reach, -1, _found.data());
            sensor.mayTouch = Note(_sensors, slot, view, _found.data(), _ofSensors);
        } else if (sensor.mayTouch) {
            Forget(slot);
        }
    }
}

void Broadphase::Forget(int slot) {
    std::fill_n(_sensors.TouchedBy(slot), _sensors.stride, 0);
    _sensors.entries[slot].mayTouch = false;
}

void Broadphase::ReadBodies() {
    for (int slot = 0; Body & body : _bodies.entries) {
        if (const Collider* collider = _bodies.colliders[slot++]) {
            if (body.view < 0) body.view = ViewOf(*collider);
            body.filter = _views[body.view].own;
            if (!_isFiltering) body.filter.mask = ContactFilter::kEvery;
        }
    }
}

void Broadphase::ReportNewContacts() {
    ++_step;
    if (_bodies.Compact()) _bodiesCompactedIn = _step;
    _sensors.Compact();
    RefreshBodies();
    ReadBodies();
    _reachable.assign(_views.size(), kEverything);

    std::vector<Contact>& ofBodies = _ofBodies;
    ofBodies.clear();
    FindOfBodies();
    std::vector<Contact>& ofSensors = _ofSensors;
    ofSensors.clear();
    FindOfSensors();

    // In the order in which the colliders were added, as the components may act on each other. What they do
    // may add colliders to either row, so each is read as it is reached.
    auto body = ofBodies.cbegin();
    auto sensor = ofSensors.cbegin();
    while (body != ofBodies.cend() || sensor != ofSensors.cend()) {
        const bool isBody = sensor == ofSensors.cend() || (body != ofBodies.cend() && body->serial < sensor->serial);
        const Contact& contact = isBody ? *body++ : *sensor++;
        Collider* first = isBody ? _bodies.colliders[contact.slot] : _sensors.colliders[contact.slot];
        Report(first, _bodies.colliders[contact.body]);
    }
}

inline void Broadphase::Tell(Collider& self, Collider& other) {
    // Only the components that act on contacts, as the others' calls would do nothing. The node and its list
    // are read again after each, as what it does may add components to it.
    const engine::Node& node = self.Node();
    const auto& components = node.Components();
    for (std::size_t i = node.NextOnContacts(0); i < components.size(); i = node.NextOnContacts(i + 1)) {
        if (!components[i]->IsLive()) continue;
        if (_watch) _watch(*components[i], self, other);
        Guarded([&] { components[i]->OnTriggerEnter(other); });
    }
}

void Broadphase::Report(Collider* first, Collider* second) {
    if (!first || !second || &first->Node() == &second->Node()) return;
    Tell(*first, *second);
    Tell(*second, *first);
}

}  // namespace engine
