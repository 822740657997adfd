#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"
#include "foundation/records/CostData.h"
#include "foundation/records/ElementData.h"

/// The rows of "ElementData.json" by their index.
using ElementTable = engine::OrderedMap<int, ElementData>;

/// A level of an element. No table holds these yet: elements have no levels.
struct ElementUpgradeData {
    int code = 0;
    int level = 0;
    float damage = 0.0f;
    float attackSpeed = 0.0f;
    CostType costType = CostType::Gold;
    int costDefault = 0;

    ENGINE_RECORD(code, level, damage, attackSpeed, costType, costDefault)
};

/// The elements that the player owns, one entry for each kind, as lists of equal length. An entry's
/// position changes when one before it runs out, so whatever outlasts a shot goes by the element's index.
struct ElementInventoryData {
    /// No slot, no ship or no position.
    static constexpr int kNone = -1;
    /// As many as the biggest ship has.
    static constexpr int kSlotCount = 4;

    /// Keys of the element table.
    std::vector<int> ElementIndex;
    /// The tube that it is in.
    std::vector<int> BatchIndex;
    std::vector<int> ElementCount;
    /// The size of the ship that has that tube.
    std::vector<int> BatchAirplane;

    /// The usable entries of a stored text. A damaged text is logged and copied aside.
    static ElementInventoryData FromStoredText(const std::string& text, const ElementTable& table);
    std::string ToStoredText() const;

    int Count() const { return static_cast<int>(ElementIndex.size()); }
    void AddElement(int index, int count, int slot = kNone, int ship = kNone);
    void RemoveElement(int position);
    /// The position of that element's entry.
    int FindElementIndex(int index) const;

    void Equip(int position, int slot, int ship);
    void Unequip(int position) { Equip(position, kNone, kNone); }
    /// On whichever ship.
    bool IsEquipped(int position) const { return BatchIndex.at(position) >= 0; }
    bool IsSlotTaken(int slot, int ship) const;

    ENGINE_RECORD(ElementIndex, BatchIndex, ElementCount, BatchAirplane)
};
