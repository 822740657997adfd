/*
 * Writes small rig files, plays their clips and checks the outcome by pixels, by the clip now
 * playing and by the names gathered from OnComplete. Spawn connects the listener that gathers
 * them, so each player tested starts with it. The later tests load rigs without drawing them, for
 * inheritance and for the messages of faulty files.
 */
#include "DrawTest.h"
#include "engine/draw/rig/RigRenderer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RigTest : public DrawTest {
protected:
    RigTest() {
        // The hand is listed before its parent, so the order of bones is free. No picture is
        // called "red_sleeve" or "white_sleeve", and "optional" lets the arm load without one.
        assets.Write("rigs/figure.json", R"({
            "skins": {"1": "red", "2": "white"},
            "bones": [{"name": "hand", "parent": "arm", "at": [100, 0], "picture": "{skin}"},
                      {"name": "arm", "picture": "{skin}_sleeve", "optional": true}],
            "clips": {"idle": {"length": 0.5},
                      "raise": {"length": 1, "bones": {"arm": {"angle": [[0, 0, "linear"], [1, 180]],
                                                               "alpha": [[0, 1, "step"], [0.9, 0.5]]}}}}})");
    }

    RigPlayer& Spawn() {
        RigPlayer& player = Build(R"({"RigRenderer": {"rig": "figure"}})").Get<RigRenderer>()->Player();
        player.OnComplete.Connect(*this, [this](const std::string& clip) { completed.push_back(clip); });
        return player;
    }

    std::vector<std::string> completed;
};

TEST_F(RigTest, BonesFollowTheirParentsAndKeepTheLastPose) {
    RigPlayer& player = Spawn();
    player.Play("raise", false);
    // Halfway, the arm has turned by 90 degrees and carries the hand from (100, 0) to (0, 100).
    Wait(0.5f);
    Shoot();
    EXPECT_EQ(At(0, 100), kRed);
    player.SetSkin("2");
    // Runs past the clip's end. The hand stays at 180 degrees, at (-100, 0), and takes over the
    // arm's alpha of 0.5, so white over black shows as 0x808080.
    Wait(2);
    Shoot();
    EXPECT_THAT(At(-100, 0), Near(0x808080));
    EXPECT_THAT(completed, ElementsAre("raise"));
}

TEST_F(RigTest, QueuedClipsStartAfterAPassOrTheirDelay) {
    RigPlayer& player = Spawn();
    player.Play("raise", false);
    player.Queue("idle", true);
    player.Queue("raise", false, 1.2f);
    // "raise" ends at 1.0, and "idle" completes passes at 1.5 and 2.0. The delay of 1.2 counts
    // from the start of "idle", so the next clip begins at 2.2, between the two checks.
    Wait(2.1f);
    EXPECT_THAT(completed, ElementsAre("raise", "idle", "idle"));
    EXPECT_EQ(player.Clip(), "idle");
    Wait(0.2f);
    EXPECT_EQ(player.Clip(), "raise");
}

TEST_F(RigTest, AListenerMayPlayAnotherClip) {
    RigPlayer& player = Spawn();
    // Changes the clip and the queue while the player is still reporting the end of "idle".
    player.OnComplete.Connect(*this, [&player](const std::string&) {
        player.Play("raise", false);
        player.Queue("idle", true);
    });
    player.Play("idle", false);
    Wait(0.6f);
    EXPECT_EQ(player.Clip(), "raise");

    // An unknown clip or skin is reported as an error rather than thrown, and the current clip
    // plays on.
    player.Play("dance", true);
    player.SetSkin("9");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dance"), HasSubstr("9")));
    EXPECT_EQ(player.Clip(), "raise");
}

TEST_F(RigTest, InheritsClipsAndIgnoresTheirTracksForMissingBones) {
    assets.Write("rigs/child.json",
                 R"({"base": "figure", "bones": [{"name": "body"}], "clips": {"idle": {"length": 3}}})");
    Rig rig = Rig::Find("child");
    // The child's own "idle" replaces the base's of 0.5, while "raise" is inherited although it
    // moves an arm the child lacks.
    EXPECT_EQ(rig.ClipLength("idle"), 3.0f);
    EXPECT_EQ(rig.ClipLength("raise"), 1.0f);
    EXPECT_THAT(rig.SkinNames(), ElementsAre("1", "2"));
    // An unknown id gives an empty rig, whereas a faulty file throws.
    EXPECT_FALSE(Rig::Find("nobody"));
}

TEST_F(RigTest, AMistakeNamesTheFileAndTheCause) {
    assets.Write("rigs/bad.json", "");
    // A track for a missing bone is a mistake when the file's own clip has it, as with "leg" here,
    // unlike in an inherited clip.
    for (auto [text, cause] : {
             std::pair{R"({"bones": [{"name": "a", "picture": "nothing"}]})", "nothing"},
             {R"({"bones": [{"name": "a", "parent": "b"}]})", "unknown parent"},
             {R"({"bones": [{"name": "a", "parent": "a"}]})", "circle"},
             {R"({"bones": [{"name": "a", "colour": "#fff"}]})", "colour"},
             {R"({"base": "bad"})", "its own base"},
             {R"({"base": "figure", "clips": {"x": {"length": 1, "bones": {"leg": {}}}}})", "leg"},
             {R"({"base": "figure", "clips": {"x": {"length": 1, "bones": {"arm": {"y": [[1, 0], [0, 0]]}}}}})",
              "order"},
         }) {
        // The same id gets a new text each time, so a failed load must not be remembered.
        assets.Write("rigs/bad.json", text);
        EXPECT_THAT([] { Rig::Find("bad"); }, testing::ThrowsMessage<AuthoringError>(
                                                  testing::AllOf(HasSubstr("rigs/bad.json"), HasSubstr(cause))));
    }
}

using GameRigs = EngineTest;

TEST_F(GameRigs, AllLoad) {
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_THAT(Rig::Ids(), testing::Not(testing::IsEmpty()));
    for (const std::string& id : Rig::Ids()) EXPECT_TRUE(Rig::Find(id)) << id;
}

}  // namespace
}  // namespace engine
