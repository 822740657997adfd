/*
 * Plays particle systems against the test clock and checks when they end, what they leave on the
 * screen and whether cameras still order them. Most tests wait to just before and just after a
 * moment worked out from delay, duration and life. Where an exact colour is expected, the
 * particles keep full alpha. The last test needs no world and compares a life curve with its short
 * copy.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "DrawTest.h"
#include "engine/draw/particles/ParticleSystem.h"

namespace engine {
namespace {

using ParticleSystemTest = DrawTest;

TEST_F(ParticleSystemTest, PlaysUntilItsLastChildEndsWhetherHiddenOrNot) {
    for (bool isHidden : {false, true}) {
        // The child's particle is born at 0.5 and lives 0.5, so the whole ends at 1.0, between the
        // checks at 0.9 and 1.1.
        Node& node = Build(R"({"ParticleSystem": {"burst": 3, "life": 0.2},
                               "children": [{"ParticleSystem": {"delay": 0.5, "burst": 1, "life": 0.5}}]})");
        node.SetActive(!isHidden);
        Wait(0.9f);
        EXPECT_TRUE(node.Get<ParticleSystem>()->IsPlaying());
        Wait(0.2f);
        EXPECT_FALSE(node.Get<ParticleSystem>()->IsPlaying());
        // Turning it off and on starts it afresh, even after it has ended.
        node.SetActive(false);
        node.SetActive(true);
        EXPECT_TRUE(node.Get<ParticleSystem>()->IsPlaying());
    }
}

TEST_F(ParticleSystemTest, ALoopPlaysUntilItIsStoppedAndItsParticlesAreGone) {
    auto system = Build(R"({"ParticleSystem": {"sprite": "red", "loop": true, "rate": 4, "life": 1,
                                               "alphaOverLife": 1, "playOnEnable": false}})")
                      .Get<ParticleSystem>();
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    Wait(10);
    system->Stop();
    // Stop ends the emitting but not the particles. With four born a second and a life of 1, some
    // are still out after 0.5 s, and the last is gone by 1.1 s.
    Wait(0.5f);
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_TRUE(system->IsPlaying());
    Wait(0.6f);
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    Step();
    system->Stop();
    // Removes the particles that Stop leaves alive, so the system ends at once instead of up to a
    // life later.
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());
    Shoot();
    EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStartWhereTheNodeWasPutAndStayBehind) {
    // The known seed lets the last line compare the next number with a fresh generator's. They
    // agree only if the system took none from the game's generator.
    Random() = RandomGenerator(7);
    Node& node = Build(R"({"ParticleSystem": {"sprite": "red", "burst": 1, "life": 2, "worldSpace": true,
                                              "direction": -90, "spread": 0, "speed": 100, "gravity": [0, -400]}})");
    node.SetPosition({0, 300});
    node.Get<ParticleSystem>()->Play();
    Step();
    // Must not move the particle already out. From (0, 300) it goes 100 to the right in one second
    // and falls by half of 400, which puts it at (100, 100).
    node.SetPosition({-200, 0});
    Wait(1);
    Shoot();
    EXPECT_EQ(At(100, 100), kRed);
    EXPECT_EQ(Random().Range(0, 1000000), RandomGenerator(7).Range(0, 1000000)) << "the game's numbers are untouched";
}

TEST_F(ParticleSystemTest, WhatItEmittedUnseenIsDrawnOnceItIsShownAgain) {
    Node& node = Build(R"({"ParticleSystem": {"sprite": "red", "burst": 1, "delay": 0.5, "life": 2,
                                              "alphaOverLife": 1, "playOnEnable": false}})");
    node.Get<ParticleSystem>()->Play();
    Shoot();
    EXPECT_EQ(At(0, 0), kBlack);
    // Its burst comes and its emitting ends while it is not drawn.
    node.SetActive(false);
    Wait(1);
    // As playOnEnable is off, this goes on with the running play rather than starting a new one.
    // The particle born at 0.5 is now half a second old, of a life of 2.
    node.SetActive(true);
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(ParticleSystemTest, CamerasLeaveOutASystemThatHasEndedUntilItPlaysAgain) {
    auto system = Build(R"({"ParticleSystem": {"sprite": "red", "burst": 1, "life": 0.5, "alphaOverLife": 1,
                                               "playOnEnable": false}})")
                      .Get<ParticleSystem>();
    // Asks for exactly one entry, so a system listed twice fails as well.
    auto isOrdered = [&] { return std::ranges::count(camera->DrawingOrder(), system.Get()) == 1; };
    // The second run shows that a system dropped from the order is taken in again by Play.
    for (int run = 0; run < 2; ++run) {
        system->Play();
        Shoot();
        EXPECT_EQ(At(0, 0), kRed) << "run " << run;
        EXPECT_TRUE(isOrdered()) << "run " << run;
        Wait(1);
        Shoot();
        EXPECT_EQ(At(0, 0), kBlack) << "run " << run;
        EXPECT_FALSE(isOrdered()) << "run " << run;
    }
}

// Its end is its delay, then its emitting or, where later, the longest life of one born at its start, or at
// the end of its emitting where it is born at a rate.
TEST_F(ParticleSystemTest, EndsOnceTheLastThatItCanBearHasLived) {
    // All have a delay of 0.1 and a duration of 0.5. A burst living 0.7 outlasts the emitting and
    // ends at 0.1 + 0.7 = 0.8. At a rate, the last may be born at 0.6 and live up to 0.3, which
    // gives 0.9. With nothing to emit, life doesn't count and 0.6 remains.
    const std::pair<const char*, double> cases[] = {
        {R"("burst": 3, "life": 0.2)", 0.6},
        {R"("burst": 3, "life": 0.7)", 0.8},
        {R"("rate": 4, "life": 0.2)", 0.8},
        {R"("burst": 1, "rate": 4, "life": [0.1, 0.3])", 0.9},
        {R"("life": 0.7)", 0.6},
    };
    for (const auto& [fields, seconds] : cases) {
        auto system =
            Build(std::string(R"({"ParticleSystem": {"delay": 0.1, "duration": 0.5, "playOnEnable": false, )") +
                  fields + "}}")
                .Get<ParticleSystem>();
        const double start = Time::Now(system->PlayClock());
        // Play returns the moment of the end on the system's own clock, so the start has to be
        // read from that clock beforehand.
        EXPECT_NEAR(system->Play() - start, seconds, 1e-5) << fields;
    }
}

// Shown again, it starts afresh: what was out is gone, whether it lies in world space or not.
TEST_F(ParticleSystemTest, ShownAgainItDrawsNothingOfWhatWasOut) {
    for (bool isWorldSpace : {false, true}) {
        Node& node = Build(R"({"ParticleSystem": {"sprite": "red", "burst": 1, "delay": 0.5, "life": 2,
                                                  "alphaOverLife": 1, "worldSpace": )" +
                           std::string(isWorldSpace ? "true" : "false") + "}}");
        Wait(0.6f);
        Shoot();
        EXPECT_EQ(At(0, 0), kRed) << isWorldSpace;
        node.SetActive(false);
        node.SetActive(true);
        // The delay of 0.5 runs anew, so nothing may be seen yet. The old particle, with a life of
        // 2, would still show here if it had been kept.
        Shoot();
        EXPECT_EQ(At(0, 0), kBlack) << isWorldSpace;
        Wait(0.6f);
        Shoot();
        EXPECT_EQ(At(0, 0), kRed) << isWorldSpace;
        // Hides this system before the next pass, whose check for black would otherwise see its
        // living particle.
        node.SetActive(false);
    }
}

TEST(LifeCurveTest, ItsShortCopyReadsAsItDoes) {
    // Of one point, of several, of as many as are kept, and longer.
    const std::vector<LifeCurve> curves{
        {{{0.4f, 0.7f}}},
        {{{0.6f, 1.0f}, {1.0f, 0.0f}}},
        {{{0.0f, 0.2f}, {0.3f, 0.72f}, {0.3f, 0.9f}, {1.0f, 1.0f}}},
        {{{0.0f, 0.5f}, {0.2f, 1.0f}, {0.6f, 0.9f}, {0.8f, 0.3f}, {1.0f, 0.1f}}},
    };
    // Takes in values outside 0 to 1, the very points of the curves, the jump at 0.3 and NaN.
    const std::array fractions{-1.0f, 0.0f,  0.1f, 0.2f,  0.3f, 1.0f / 3.0f, 0.4f,
                               0.6f,  0.77f, 0.8f, 0.99f, 1.0f, 2.0f,        std::numeric_limits<float>::quiet_NaN()};
    for (const LifeCurve& curve : curves) {
        ShortCurve copy(curve);
        for (float fraction : fractions) {
            float expected = curve.At(fraction);
            float actual = copy.At(fraction, curve);
            // Compares bits, since as floats NaN would differ from itself and 0 would equal -0.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected))
                << curve.points.size() << " points at " << fraction;
        }
    }
}

}  // namespace
}  // namespace engine
