#pragma once

#include <utility>
#include <vector>

namespace MathfUtil {

/// Keys and their weights.
using WeightedKeys = std::vector<std::pair<int, float>>;

/// Takes off or adds one turn at most. Inline, as a homing bullet's step asks for it several times.
inline float Angle360To180(float angle) {
    if (angle < -180.0f) return angle + 360.0f;
    return angle > 180.0f ? angle - 360.0f : angle;
}

/// The weight that `draw` falls in when they are laid end to end, each without its upper end; else -1.
int IndexOfDraw(const std::vector<float>& weights, float draw);
/// `IndexOfDraw` for a draw from 0 to `max`. That includes `max`, so now and then it gives -1.
int RandomIndex(const std::vector<float>& percentList, float max);
int RandomIndex(const WeightedKeys& dataList, float max);
/// Draws `count` times, and after each draw takes out every pair with the drawn key. An index is one
/// into what was left at its draw. Throws `engine::Error` when the keys run out.
std::vector<int> RandomIndexCombination(WeightedKeys dataList, float max, int count);

}  // namespace MathfUtil
