#include "DrawTest.h"
#include "engine/draw/particles/ParticleSystem.h"

namespace engine {
namespace {

using ParticleSystemTest = DrawTest;

TEST_F(ParticleSystemTest, PlaysUntilItsLastChildEndsWhetherHiddenOrNot) {
    for (bool isHidden : {false, true}) {
        Node& node = Build(R"({"ParticleSystem": {"burst": 3, "life": 0.2},
                               "children": [{"ParticleSystem": {"delay": 0.5, "burst": 1, "life": 0.5}}]})");
        node.SetActive(!isHidden);
        Wait(0.9f);
        EXPECT_TRUE(node.Get<ParticleSystem>()->IsPlaying());
        Wait(0.2f);
        EXPECT_FALSE(node.Get<ParticleSystem>()->IsPlaying());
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
    Wait(0.5f);
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_TRUE(system->IsPlaying());
    Wait(0.6f);
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    Step();
    system->Stop();
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());
    Shoot();
    EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStartWhereTheNodeWasPutAndStayBehind) {
    Random() = RandomGenerator(7);
    Node& node = Build(R"({"ParticleSystem": {"sprite": "red", "burst": 1, "life": 2, "worldSpace": true,
                                              "direction": -90, "spread": 0, "speed": 100, "gravity": [0, -400]}})");
    node.SetPosition({0, 300});
    node.Get<ParticleSystem>()->Play();
    Step();
    node.SetPosition({-200, 0});
    Wait(1);
    Shoot();
    EXPECT_EQ(At(100, 100), kRed);
    EXPECT_EQ(Random().Range(0, 1000000), RandomGenerator(7).Range(0, 1000000)) << "the game's numbers are untouched";
}

}  // namespace
}  // namespace engine
