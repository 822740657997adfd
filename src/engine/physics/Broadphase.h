#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace engine {

/// The live colliders and who touches whom. Only those that are not sensors are in the tree, so a
/// step costs each sensor one look-up among few.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// In the order the colliders were added.
    std::vector<Handle<Collider>> Query(const ColliderShape& shape);
    void ReportNewContacts();

private:
    /// One spell of a collider being live. Serial numbers are never reused.
    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        int proxy = -1;
        ColliderShape shape;
        /// The shape's bounds, in units.
        Rect extent;
        std::vector<std::uint64_t> touching;
    };

    void Refresh(bool includeSensors);
    void Compact();
    /// The slots, in order, of the colliders from `firstSlot` on that touch `shape`.
    void FindOverlaps(const ColliderShape& shape, std::vector<int>& slots, int firstSlot = 0) const;
    void Report(int slot, int otherSlot);

    std::unique_ptr<b2DynamicTree> _tree;
    /// In serial order; a removed entry keeps its slot, without a collider, until the next step.
    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 0;
};

}  // namespace engine
