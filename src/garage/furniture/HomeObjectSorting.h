#pragma once

#include <tuple>

#include "foundation/records/HomeObjectData.h"

/// The order of every list of furniture: placed pieces first, then by falling grade, table index
/// and inventory position.
struct HomeObjectSorting {
    /// The smaller key comes first.
    static std::tuple<bool, int, int, int> Key(const HomeObjectData& data, int position, bool isBatch) {
        return {!isBatch, -data.objGrade, -data.index, -position};
    }

    /// -1 when the first piece comes first and 1 when the second does; 0 only for one and the same entry.
    static int Sort(const HomeObjectData& data1, const HomeObjectData& data2, int position1, int position2,
                    bool isBatch1, bool isBatch2) {
        const auto first = Key(data1, position1, isBatch1);
        const auto second = Key(data2, position2, isBatch2);
        return (first > second) - (first < second);
    }
};
