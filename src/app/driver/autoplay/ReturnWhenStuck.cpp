/*
 * Tracks the furthest stage of the run and when it was reached, and clicks through the return once
 * that record has stood too long or the next chapter is open.
 */
#include "app/driver/autoplay/ReturnWhenStuck.h"

#include "foundation/records/GameLimits.h"
#include "progression/quests/QuestData.h"
#include "progression/rebirth/ResultView.h"

namespace autoplay {

namespace {

/// The further a run has come, the longer its replay would take, and so the longer it is kept up.
constexpr double kLeastPatienceSeconds = 240.0;
constexpr double kPatienceSecondsPerStage = 1.5;
constexpr double kPatienceWhenAsked = 0.4;
constexpr double kLeavingSeconds = 10.0;

}  // namespace

bool ReturnWhenStuck::Act() {
    if (Progress::Stage() > _furthestStage) {
        _furthestStage = Progress::Stage();
        _furthestAt = Now();
    }
    if (Progress::Stage() < kFirstReturnStage || !(IsStuck() || HasNewChapter())) return false;
    _controls.Click("View/Top>Button/Return");
    if (!_controls.IsShown("View/Return")) return true;
    _controls.Click("View/Return>Button/Return");
    _controls.Pause(kLeavingSeconds);
    // Lower than any stage, so that stage 0 of the next run already counts as progress and
    // restarts the clock.
    _furthestStage = -1;
    return true;
}

bool ReturnWhenStuck::IsStuck() {
    // For stage 40 this is 240 + 60 = 300 seconds, or 120 when a quest asks for a return.
    double patience = kLeastPatienceSeconds + kPatienceSecondsPerStage * _furthestStage;
    if (_sight.IsAskedFor(QuestType::kReturn)) patience *= kPatienceWhenAsked;
    return Now() - _furthestAt > patience;
}

bool ReturnWhenStuck::HasNewChapter() {
    const int next = Progress::Chapter() + 1;
    return next < kChapterCount && ResultView::IsChapterOpen(next);
}

}  // namespace autoplay
