#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace {

// The shortest turn is the remainder of the difference by 360, bit for bit, zeros' signs included, for every
// difference that a float can hold near the edges of its fast cases and far beyond them.
TEST(Angles, TheShortestTurnIsTheRemainderOfTheDifferenceByAWholeTurnToTheBit) {
    auto expectSame = [](float from, float to) {
        const float expected = std::remainder(to - from, 360.0f);
        const float turn = engine::DeltaAngle(from, to);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(turn)) << from << " to " << to;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(turn), std::bit_cast<std::uint32_t>(expected))
                << from << " to " << to << ": " << turn << ", not " << expected;
        }
    };
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float edges[] = {0.0f, 180.0f, 360.0f, 540.0f, 720.0f, 900.0f, 1e9f, kInfinity};
    for (float edge : edges) {
        for (float sign : {1.0f, -1.0f}) {
            // A thousand floats either side of each edge, as differences from 0 and from another angle.
            float below = sign * edge;
            float above = sign * edge;
            for (int step = 0; step < 1000; ++step) {
                for (float difference : {below, above}) {
                    expectSame(0.0f, difference);
                    expectSame(-0.0f, difference);
                    expectSame(37.5f, 37.5f + difference);
                }
                below = std::nextafter(below, -kInfinity);
                above = std::nextafter(above, kInfinity);
            }
        }
    }
    for (int from = -2700; from <= 2700; ++from)
        for (int to = -76; to <= 76; ++to) expectSame(static_cast<float>(from) * 0.37f, static_cast<float>(to) * 13.1f);
    expectSame(0.0f, std::numeric_limits<float>::quiet_NaN());
    expectSame(kInfinity, kInfinity);
}

}  // namespace
