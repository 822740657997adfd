#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/records/AirplaneType.h"

/// Whether the player owns a part.
struct PartsPurchaseData {
    int PartsNum = 0;
    bool IsPurchase = false;
};

/// A flag for every part of the table, by its number.
using PartsPurchaseTable = engine::OrderedMap<int, PartsPurchaseData>;

/// A step is the set of parts that are collected to leave a ship size for the next, and is named
/// after the size that it leaves.
namespace PartsStep {

/// A part's number is its step times this, plus its slot.
inline constexpr int kStride = 100;

constexpr int PartsNum(AirplaneType step, int slot) {
    return static_cast<int>(step) * kStride + slot;
}

/// The step's part numbers, up to the first gap.
inline std::vector<int> Parts(const PartsPurchaseTable& table, AirplaneType step) {
    std::vector<int> parts;
    for (int number = PartsNum(step, 0); table.Contains(number); ++number) parts.push_back(number);
    return parts;
}

/// A step without parts is complete.
inline bool IsComplete(const PartsPurchaseTable& table, AirplaneType step) {
    return std::ranges::all_of(Parts(table, step), [&table](int number) { return table.At(number).IsPurchase; });
}

}  // namespace PartsStep
