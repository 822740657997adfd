/*
 * Advances a 64-bit state once for each number drawn; an empty integer range returns early and
 * leaves the state alone.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace engine {

int RandomGenerator::Range(int least, int limit) {
    if (limit <= least) return least;
    // Widened first, as the span from -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(limit) - least);
    return static_cast<int>(least + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float least, float most) {
    constexpr std::uint64_t kMantissa = (1 << 24) - 1;
    // A float holds these 24 bits exactly, so the fraction can reach both 0 and 1.
    return least + (most - least) * (static_cast<float>(Next() & kMantissa) / kMantissa);
}

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t value = _state += 0x9e3779b97f4a7c15;
    value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27) * 0x94d049bb133111eb;
    return value ^ value >> 31;
}

RandomGenerator& Random() {
    return Global<RandomGenerator>();
}

}  // namespace engine
