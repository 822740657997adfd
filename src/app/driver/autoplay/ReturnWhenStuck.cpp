#include "app/driver/autoplay/ReturnWhenStuck.h"

#include "battle/stages/StageSystem.h"
#include "foundation/records/GameLimits.h"
#include "progression/quests/QuestData.h"
#include "progression/rebirth/ResultView.h"

namespace autoplay {

namespace {

/// The further a run has come, the longer its replay would take, and so the longer it is kept up.
constexpr double kLeastPatienceSeconds = 240.0;
constexpr double kPatienceSecondsPerStage = 1.5;
constexpr double kLeavingSeconds = 10.0;

}  // namespace

ReturnWhenStuck::ReturnWhenStuck(Tools tools) : Habit(tools, "return", 2.0f) {
    _sight.OnStageLost.Connect(*this, [this] { _hasLost = true; });
}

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
    _furthestStage = -1;
    _hasLost = false;
    return true;
}

bool ReturnWhenStuck::IsStuck() {
    if (_hasLost && _sight.IsAskedFor(QuestType::kReturn) && Progress::Value(UserKeys::kRebirthPoint) == 0) return true;
    return Now() - _furthestAt > kLeastPatienceSeconds + kPatienceSecondsPerStage * _furthestStage;
}

bool ReturnWhenStuck::HasNewChapter() {
    const int next = Progress::Chapter() + 1;
    return next < kChapterCount && ResultView::IsChapterOpen(next);
}

}  // namespace autoplay
