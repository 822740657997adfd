/*
 * Weighted random picks over a list of weights. The overloads of `RandomIndex` come down to
 * `IndexOfDraw`, and `RandomIndexCombination` repeats such draws on a list that shrinks.
 */
#include "foundation/util/MathfUtil.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"

namespace MathfUtil {

int IndexOfDraw(const std::vector<float>& weights, float draw) {
    float start = 0.0f;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // With weights 30, 50, 20, a draw of 30 gives 1 and a draw of 100 gives -1. A weight of 0
        // has an empty span and is never picked.
        if (start <= draw && draw < start + weights[i]) return i;
        start += weights[i];
    }
    return -1;
}

int RandomIndex(const std::vector<float>& percentList, float max) {
    return IndexOfDraw(percentList, engine::Random().Range(0.0f, max));
}

int RandomIndex(const WeightedKeys& dataList, float max) {
    std::vector<float> weights;
    for (const auto& [key, weight] : dataList) weights.push_back(weight);
    return RandomIndex(weights, max);
}

std::vector<int> RandomIndexCombination(WeightedKeys dataList, float max, int count) {
    std::vector<int> picks;
    while (std::ssize(picks) < count) {
        if (dataList.empty()) throw engine::Error("More draws were asked for than there are keys");
        int index = RandomIndex(dataList, max);
        // A draw that falls past all spans goes to the last pair that is left.
        if (index < 0) index = static_cast<int>(dataList.size()) - 1;
        picks.push_back(index);
        const int drawnKey = dataList[index].first;
        // The weights leave `max` before their pairs are erased, so the next draw spans only the
        // rest. With (1, 30), (2, 50), (1, 20) and a `max` of 100, drawing key 1 leaves 50.
        for (const auto& [key, weight] : dataList)
            if (key == drawnKey) max -= weight;
        std::erase_if(dataList, [drawnKey](const auto& pair) { return pair.first == drawnKey; });
    }
    return picks;
}

}  // namespace MathfUtil
