/*
 * Measures the pace of the early game by letting the driver play half an hour by itself while a
 * Recorder keeps a Diary, which Judge then turns into findings. The second test hands Judge
 * made-up diaries, so the limits of a verdict are checked without playing.
 */
#include "app/pacing/Recorder.h"
#include "app/pacing/Report.h"
#include "support/GameTest.h"

namespace {

using namespace pacing;
using Result = Finding::Result;

class PacingTest : public GameTest {};

TEST_F(PacingTest, TheFirstHalfHourKeepsItsPaceAndUsesEveryEarlyScreen) {
    Diary diary = Diary::Load(Home());
    const Recorder recorder(Driver(), diary);
    Play(R"(start
            autoplay 1800)");

    const std::vector<Finding> findings = Judge(diary);
    // Only a missed finding fails; one that the half hour was too short to measure passes.
    for (const Finding& finding : findings)
        EXPECT_NE(finding.result, Result::Missed) << finding.what << ": " << finding.measured;
    EXPECT_GT(diary.stagesLost, 0);
    for (const char* habit : {"create", "merge", "aim", "quest", "missions", "research", "seat", "train", "place",
                              "combine crew", "shop", "parts"})
        EXPECT_THAT(diary.acts, testing::Contains(testing::Field(&Tally::habit, habit)));
    EXPECT_THAT(diary.errors, testing::IsEmpty());
}

TEST(PacingVerdict, AMilestoneIsMissedOutsideItsWindowAndUndecidedWhileThatIsOpen) {
    // An index into both Milestones() and Judge's findings, so it has to follow any change in
    // their order.
    constexpr int kStage30 = 1;
    // Reaching it at 9 minutes is too early and at 21 too late. Unreached, it is still undecided
    // after 19 minutes of play, but missed after 21.
    for (auto [reachedAt, played, result] : {std::tuple{9 * kMinute, kHour, Result::Missed},
                                             {15 * kMinute, kHour, Result::Met},
                                             {21 * kMinute, kHour, Result::Missed},
                                             {Diary::kNever, 19 * kMinute, Result::NotMeasured},
                                             {Diary::kNever, 21 * kMinute, Result::Missed}}) {
        const Diary diary{.seconds = played, .reachedAt = std::vector(Milestones().size(), reachedAt)};
        EXPECT_EQ(Judge(diary)[kStage30].result, result) << reachedAt << " of " << played;
    }
}

}  // namespace
