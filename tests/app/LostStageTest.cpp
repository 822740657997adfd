#include "app/driver/Driver.h"
#include "battle/ship/AirplaneManager.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerManager.h"
#include "support/PlayTest.h"

namespace {

/// Stages lost while the driver waits or plays.
class LostStage : public PlayTest {
protected:
    static constexpr float kLethal = 1e12f;

    void Start() {
        StartGame("set user_stage_value 5");
        Driver().GetAutoplayer().GetSight().OnStageLost.Connect(*this, [this] { ++_seenLost; });
    }

    /// Brings down every fighter and then the ship, at these seconds from now.
    void FellAt(const std::vector<float>& seconds) {
        const std::uint64_t now = engine::Time::Frame();
        Driver().GetHand().OnFrame.Connect(*this, [now, seconds] {
            for (float second : seconds)
                if (engine::Time::Frame() == now + engine::RoundToInt(second * engine::Time::kFramesPerSecond))
                    FellAll(true);
        });
    }

    /// With `isCounted` false the game misses the fighters' deaths, as it did when a bullet killed
    /// them between their revival and the count, and so the stage is never lost.
    static void FellAll(bool isCounted) {
        for (const auto& fighter : std::vector(Find<PlayerManager>().Players())) {
            if (!isCounted) fighter->Life->SetIsLife(false);
            fighter->TakeDamage(kLethal);
        }
        Find<AirplaneManager>().MainAirplane->TakeDamage(kLethal);
    }

    int _seenLost = 0;
};

TEST_F(LostStage, ASecondLossSoonAfterTheFirstRunsItsCourseUnderEitherCommand) {
    for (const std::string command : {"wait", "autoplay"}) {
        SCOPED_TRACE(command);
        Launch();
        Start();
        // The second falls a second and a half after the stage went back, and lasts past the time
        // that the first would have needed.
        FellAt({0.5f, 6.5f});
        Play(command + " 12\nexpect errors == []");
        EXPECT_EQ(Get("pref user_stage_value"), 3);
        // Only autoplay watches for losses.
        EXPECT_EQ(_seenLost, command == "autoplay" ? 2 : 0);
    }
}

TEST_F(LostStage, OnlyAutoplayReportsALostStageThatNeverEnds) {
    for (const std::string command : {"wait", "autoplay"}) {
        SCOPED_TRACE(command);
        Launch();
        Start();
        Find<PlayerManager>().CreateMergeFighter(0, {0.0f, -300.0f}, false);
        FellAll(false);
        if (command == "wait") {
            EXPECT_EQ(ErrorOf("wait 10"), "");
        } else {
            EXPECT_EQ(ErrorOf("autoplay 10"), "the ship and every fighter have fallen, but the stage goes on");
        }
        EXPECT_EQ(Get("pref user_stage_value"), 5);
    }
}

}  // namespace
