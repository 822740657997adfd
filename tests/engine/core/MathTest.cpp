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

// The rough heading is within its error of the exact one all round the circle, at every size of offset, on
// both sides of the axes and of the library's cut along the negative x axis, and not a number where the exact
// one means nothing to compare.
TEST(Angles, TheRoughHeadingIsWithinItsErrorOfTheExactOneAllRound) {
    auto expectNear = [](engine::Vec2 offset) {
        const float rough = engine::RoughHeadingAlong(offset);
        const float exact = engine::HeadingAlong(offset);
        EXPECT_LE(std::abs(rough - exact), engine::kRoughHeadingError) << offset.x << ", " << offset.y;
    };
    for (float size : {1e-30f, 1e-3f, 1.0f, 700.0f, 1e30f})
        for (int step = 0; step < 360'000; ++step) {
            const double radians = step * (2.0 * 3.14159265358979 / 360'000.0);
            expectNear(engine::Vec2(std::cos(radians), std::sin(radians)) * size);
        }
    // Along the axes and the diagonals, where the polynomial ends and the quadrants meet, and zeros of each sign.
    for (float big : {1.0f, -1.0f})
        for (float small : {0.0f, -0.0f, 1e-7f, -1e-7f, 1e-45f, -1e-45f}) {
            expectNear({big, small});
            expectNear({small, big});
            expectNear({big, big + small});
            expectNear({big + small, -big});
        }
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    expectNear({kInfinity, 3.0f});
    expectNear({-3.0f, -kInfinity});

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    for (engine::Vec2 nothing :
         {engine::Vec2(0.0f), engine::Vec2(-0.0f, 0.0f), engine::Vec2(0.0f, -0.0f), engine::Vec2(kInfinity, -kInfinity),
          engine::Vec2(kNaN, 1.0f), engine::Vec2(1.0f, kNaN)})
        EXPECT_TRUE(std::isnan(engine::RoughHeadingAlong(nothing))) << nothing.x << ", " << nothing.y;
}

}  // namespace
