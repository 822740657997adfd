#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace engine {

/// The live colliders and who touches whom. Only those that are not sensors are in the trees, one for
/// each category, so that a step costs each sensor one look-up among the few of the categories that it
/// looks for.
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
        ContactFilter filter;
        /// Its place in the tree of its category, and among those that look for others.
        int tree = -1;
        int proxy = -1;
        int seekerProxy = -1;
        std::vector<std::uint64_t> touching;
    };

    struct Tree {
        std::uint32_t category;
        std::unique_ptr<b2DynamicTree> tree;
    };

    void Refresh(bool includeSensors);
    /// Puts the entry, which is not a sensor, into the trees that its filter calls for.
    void Place(Entry& entry);
    void Unplace(Entry& entry);
    void Compact();
    /// The slots, in order, of the colliders from `firstSlot` on that touch `shape` and that `filter`
    /// pairs with it.
    void FindOverlaps(const ColliderShape& shape, const ContactFilter& filter, std::vector<int>& slots,
                      int firstSlot = 0) const;
    void Report(int slot, int otherSlot);

    std::vector<Tree> _trees;
    /// Those that are not sensors and look for some category.
    std::unique_ptr<b2DynamicTree> _seekers;
    /// In serial order; a removed entry keeps its slot, without a collider, until the next step.
    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 0;
    bool _isFiltering = true;
    Watch _watch;
};

}  // namespace engine
