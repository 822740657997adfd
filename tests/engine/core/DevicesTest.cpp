/*
 * Feeds made-up input and plays a clip frame by frame, checking what the engine reports after each
 * step. Fed events wait for the next Step, so nothing can be read before it.
 */
#include "engine/audio/AudioPlayer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Devices = EngineTest;

// The release is held back for a frame, as a quick tap would otherwise never be seen as pressed.
// The first frame also keeps the place of the press, x 10, not the later move to 30.
TEST_F(Devices, APressAndReleaseInsideOneFrameAreSeenOnTwo) {
    Input::FeedTouchDown(0, {10.0f, 20.0f});
    Input::FeedTouchMove(0, {30.0f, 20.0f});
    Input::FeedTouchUp(0);
    Input::FeedKey(Key::Back, true);
    Input::FeedKey(Key::Back, false);
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::KeyPressed(Key::Back) && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition().x, 10.0f);
    Step();
    EXPECT_TRUE(Input::PointerReleased() && Input::KeyReleased(Key::Back) && !Input::PointerHeld());
    // The finger still counts in the frame that reports its release, and is gone one step later.
    EXPECT_EQ(Input::TouchCount(), 1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Devices, APinchSpreadsTwoFingersAndPressesNothing) {
    Input::FeedPinch({500.0f, 900.0f}, -300.0f);
    float spread = 0.0f;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        EXPECT_FALSE(Input::PointerPressed());
        if (Input::TouchCount() != 2) continue;
        const Touch& a = Input::Touches()[0];
        const Touch& b = Input::Touches()[1];
        // Position less delta is where a finger was a frame ago, so this adds the change in
        // distance, and the frames together must give the whole -300.
        spread += glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
    }
    EXPECT_EQ(spread, -300.0f);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Devices, ASoundPlaysForItsLengthWithoutASoundCard) {
    auto player = Build(R"({"AudioPlayer": {"clip": "prolog"}})").Get<AudioPlayer>();
    player->Play();
    Wait(player->Clip().Length() - 1.0f);
    player->Pause();
    Wait(5.0f);
    player->UnPause();
    EXPECT_TRUE(player->IsPlaying());
    // One second of the clip was left at the pause, and the 5 seconds of waiting must not use it
    // up, so 1.1 more passes the end.
    Wait(1.1f);
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
