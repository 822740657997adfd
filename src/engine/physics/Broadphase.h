#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class TestShape;

/// The live colliders and who touches whom. In each step those that are not sensors are sorted by
/// their categories into grids, and each collider looks only in the grids of the categories that it
/// looks for, at the cells that it covers.
class Broadphase {
public:
    /// Told of each contact as it is handed to a component: the component, its collider, the other.
    using Watch = std::function<void(const Component&, const Collider&, const Collider&)>;

    Broadphase();
    ~Broadphase();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// In the order the colliders were added, whatever their filters.
    std::vector<Handle<Collider>> Query(const ColliderShape& shape);
    void ReportNewContacts();

    /// Without the filters, every two colliders that meet are paired, as if each looked for every category.
    void SetFiltering(bool isFiltering) { _isFiltering = isFiltering; }
    void SetWatch(Watch watch) { _watch = std::move(watch); }

private:
    /// One spell of a collider being live. Serial numbers are never reused.
    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        ColliderShape shape;
        /// The shape's bounds, in units.
        Rect extent;
        bool isSensor = false;
        /// As its components give it, and as it applies in this step.
        std::optional<ContactFilter> ownFilter;
        ContactFilter filter;
        std::vector<std::uint64_t> touching;
    };

    /// The colliders of one category that are not sensors, in cells of about a member's size.
    struct Group {
        std::uint32_t category = 0;
        std::vector<int> members;
        /// Whether any collider looks for this category in this step, and so whether the cells are built.
        bool isSought = false;
        Rect bounds;
        Vec2 cellSize{1.0f};
        int columns = 1;
        int rows = 1;
        /// Where each cell's members begin in `cells`, and where the last one ends.
        std::vector<int> firsts;
        std::vector<int> cells;

        void Build(const std::vector<Entry>& entries);
        template <class F>
        void ForEachCell(const Rect& extent, F visit) const;
    };

    void Refresh(bool includeSensors);
    void Compact();
    /// Builds the groups and finds the colliders that look for others.
    void Sort();
    bool Touch(const Entry& entry, const TestShape& self, int otherSlot) const;
    /// The slots, in order, of the colliders from `firstSlot` on that touch the one in `slot` and that
    /// the filters pair with it.
    void FindOverlaps(int slot, std::vector<int>& slots, int firstSlot) const;
    void Report(int slot, int otherSlot);

    std::vector<Group> _groups;
    /// Those that are not sensors and look for some category.
    std::vector<int> _seekers;
    /// In serial order; a removed entry keeps its slot, without a collider, until the next step.
    std::vector<Entry> _entries;
    /// Marks the members that a look-up has met already, as they may lie in several of its cells.
    mutable std::vector<std::uint32_t> _stamps;
    mutable std::uint32_t _stamp = 0;
    std::uint64_t _nextSerial = 0;
    std::size_t _removed = 0;
    bool _isFiltering = true;
    Watch _watch;
};

}  // namespace engine
