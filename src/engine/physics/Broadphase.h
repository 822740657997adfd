#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The live colliders and who touches whom. Those that are not sensors (bodies) are few, and sensors,
/// such as bullets, many; a sensor only ever touches bodies. In each step the bodies that colliders of
/// each filter pair with are sorted into a grid, and a collider looks only at the bodies in the cells
/// that it covers of the grid for its filter, testing them exactly only where their bounds meet.
class Broadphase {
public:
    /// Told of each contact as it is handed to a component: the component, its collider, the other.
    using Watch = std::function<void(const Component&, const Collider&, const Collider&)>;

    Broadphase();
    ~Broadphase();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// The collider's kept circle or its offset has changed.
    void NoteKept(const Collider& collider);

    /// In the order the colliders were added, whatever their filters.
    std::vector<Handle<Collider>> Query(const ColliderShape& shape);
    void ReportNewContacts();

    /// Without the filters, every two colliders that meet are paired, as if each looked for every category.
    void SetFiltering(bool isFiltering) {
        _isFiltering = isFiltering;
        ++_bodiesChanged;
    }
    void SetWatch(Watch watch) { _watch = std::move(watch); }

private:
    /// One spell of a collider that is not a sensor being live. Serial numbers are never reused, and start
    /// at one: a removed entry's is zero.
    struct Body {
        std::uint64_t serial = 0;
        /// The view of the filter that its components give it, and the filter as it applies in this step.
        int view = -1;
        ContactFilter filter;
        ColliderShape shape;
        /// The shape's bounds, in units.
        Rect extent;
        /// Whether the shape can touch anything (`HasArea`).
        bool hasArea = false;
    };

    /// One spell of a sensor being live, with what the search reads of it in each step, so that a crowd of
    /// sensors is read in few lines. Its collider is read only for a shape that is not a circle.
    struct Sensor {
        /// A circle whose place its owner keeps, one whose transform its owner keeps as it turns it, one that its
        /// node's world transform places, or another shape.
        enum class Kind : std::uint8_t { Kept, Turned, Circle, Other };

        std::uint64_t serial = 0;
        union {
            /// Where a kept circle's place is kept (`KeptCircle`), or a turned one's origin.
            const Vec2* place = nullptr;
            /// Another circle's node.
            const Node* node;
        };
        union {
            /// A kept circle's offset, as the node's transform turned and scaled it; another circle's own.
            Vec2 offset{0.0f};
            /// Where a turned circle's axes are kept; its offset is nought.
            const HeldAxes* axes;
        };
        /// A kept circle's radius, as the node's transform scaled it; a turned or another circle's own, whose radius
        /// its fields gave it before it was first live.
        float radius = 0.0f;
        std::int16_t view = -1;
        Kind kind = Kind::Other;
        /// Whether its bits in the row's `touched` may hold a member, so that a sensor far from everything
        /// reads no more than this entry.
        bool mayTouch = false;

        /// Reads the circle's kept place, or its node, offset and radius, as they are now.
        void Read(const CircleCollider& circle);
    };

    /// Bodies or sensors in the order in which they were added, with their colliders beside them. A removed
    /// one keeps its place, without a collider, until the row is compacted.
    template <class T>
    struct Row {
        std::vector<T> entries;
        std::vector<Collider*> colliders;
        /// For each entry, `stride` words of bits: the members of its view that it touched in the last step,
        /// by their places in `View::members`, word 0 first. They move with the entries when the row is
        /// compacted, and with the members when a view gathers them again (`Carry`).
        std::vector<std::uint64_t> touched;
        std::size_t stride = 1;
        std::size_t removed = 0;
        /// Where the last compaction moved each entry, or `kGone`.
        std::vector<std::uint32_t> moved;

        void Add(Collider& collider, const T& entry);
        void Remove(int slot);
        /// Whether it closed up the row.
        bool Compact();
        /// Gives each entry at least `words` words of bits, keeping those that it has.
        void Widen(std::size_t words);
        std::uint64_t* TouchedBy(int slot) { return &touched[static_cast<std::size_t>(slot) * stride]; }
    };

    /// What a search tests each candidate against.
    struct Probe;

    /// The bodies that colliders with one filter pair with, found once a step for all of them, in cells of
    /// about a member's size. Each cell holds a bit for each member that it meets, so that a look-up over
    /// several cells finds each member once, and in order.
    struct View {
        /// As the components give it, and as it applies in the step in which the view was last built.
        ContactFilter own;
        ContactFilter filter;
        std::uint64_t builtIn = 0;
        /// The `_bodiesChanged` for which its members were found.
        std::uint64_t gatheredIn = 0;
        /// The bodies' places in their row, in order.
        std::vector<int> members;
        /// What the search reads of each member, in the members' order, so that a candidate is read in one place.
        struct Candidate;
        std::vector<Candidate> candidates;
        /// Their bounds and measures, four members to each, for searches whose reach covers many cells and so
        /// meets many members, which are tested four at once. They are made in the first such search of the step
        /// in which the view was built, whose `builtIn` they keep, as most views have none.
        struct Quad;
        std::vector<Quad> quads;
        std::uint64_t quadsIn = 0;
        Rect bounds;
        Vec2 cellSize{1.0f};
        /// The last column's and row's indices, which a cell's index is clamped to.
        Vec2 lastCell{0.0f};
        int columns = 1;
        int rows = 1;
        /// The words of members' bits that each cell takes in `cells`.
        std::size_t words = 0;
        std::vector<std::uint64_t> cells;

        void Build(const std::vector<Body>& bodies);
        void BuildQuads();
        /// The members among `bits`, those of word `word`, that touch the probe's shape, tested one by one; or in
        /// the first word, four at a time.
        std::uint64_t Touching(const Probe& probe, std::size_t word, std::uint64_t bits) const;
        std::uint64_t TouchingFours(const Probe& probe, std::uint64_t bits) const;
        /// Their count.
        template <class F>
        int ForEachCell(const Rect& extent, F visit) const;
    };

    /// A new contact, of a body or a sensor, and a body.
    struct Contact {
        std::uint64_t serial = 0;
        int slot = 0;
        int body = 0;
    };

    static constexpr std::uint32_t kGone = ~std::uint32_t{0};
    void RefreshBodies();
    /// The bodies' filters as they apply in this step.
    void ReadBodies();
    /// The view of the filter that the collider's components give it. It is asked in the first step of each
    /// spell, by when whoever switched the collider on has set them up.
    int ViewOf(const Collider& collider);
    /// Builds the view for this step, and where it gathers its members again, carries the bits of what
    /// touched them in the last step over to their new places.
    void Build(int index);
    /// Moves the first `words` words of bits of the row's entries of the view from the members' old places to
    /// those in `to`, dropping the bits of members that are gone (-1).
    template <class T>
    void Carry(Row<T>& row, int view, std::size_t words, const std::vector<int>& to);
    /// Sets `found`'s `words` words to the bits of the view's members after the one in `after` that touch the
    /// shape, for a shape whose reach, its bounds widened by the least that keeps shapes apart, meets the
    /// bounds of the view's members.
    void Search(View& view, const ColliderShape& shape, Rect reach, int after, std::uint64_t* found);
    /// The shape of a sensor that is not a kept circle as it is now, from its collider only where it is not a
    /// circle.
    ColliderShape ShapeOf(const Sensor& sensor, int slot) const;
    /// Adds to `contacts` the members in `found` that the entry did not touch in the last step, and keeps
    /// `found` as what it touched. Whether it touches any.
    template <class T>
    bool Note(Row<T>& row, int slot, const View& view, const std::uint64_t* found, std::vector<Contact>& contacts);
    void FindOfBodies();
    void FindOfSensors();
    /// The sensor touches nothing.
    void Forget(int slot);
    /// Hands the contact to the components of both, the first's first.
    void Report(Collider* first, Collider* second);
    /// Hands the contact with `other` to the live components of `self`'s node that act on contacts.
    void Tell(Collider& self, Collider& other);

    Row<Body> _bodies;
    Row<Sensor> _sensors;
    /// One for each filter that components have given, in the order in which they first gave it.
    std::vector<View> _views;
    std::uint64_t _step = 0;
    /// For each view, the bounds that a sensor's reach must meet for it to touch any member: everything
    /// until the view is built in this step, and nothing where it has no members.
    std::vector<Rect> _reachable;
    /// The bits of the members that one collider's search touches, as many words as the view of the most takes.
    std::vector<std::uint64_t> _found;
    /// While a view gathers its members again: the old ones, where each of them went among the new ones, and
    /// the old bits of one entry.
    std::vector<int> _gathered;
    std::vector<int> _carriedTo;
    std::vector<std::uint64_t> _carried;
    /// The new contacts, kept for their memory.
    std::vector<Contact> _ofBodies;
    std::vector<Contact> _ofSensors;
    std::uint64_t _nextSerial = 1;
    /// The step whose start last compacted the bodies' row, by `_bodies.moved`.
    std::uint64_t _bodiesCompactedIn = 0;
    /// Grows whenever the bodies that a view takes may have changed: one is removed (which comes before the
    /// row is compacted), a shape's area comes or goes (as it comes to one that is added), or the filtering
    /// is switched.
    std::uint64_t _bodiesChanged = 1;
    bool _isFiltering = true;
    Watch _watch;
};

}  // namespace engine
