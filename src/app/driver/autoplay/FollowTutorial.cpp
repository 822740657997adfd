/*
 * Plays through the tutorial by the step number stored in the progress. Act does nothing while no
 * message is shown, allows reading time when the step has changed, and lets Obey carry the step
 * out. An action that is not possible yet returns false, and the same step is tried again on a
 * later turn.
 */
#include "app/driver/autoplay/FollowTutorial.h"

#include "foundation/records/GameLimits.h"

namespace autoplay {

namespace {

/// The steps that a press anywhere does not end.
enum Step { kCreate = 1, kFirstClaim, kMerge, kSecondClaim, kMergeTopGrade, kSupplyShip, kOpenMenu, kTurnMenu = 13 };

constexpr float kReadingSeconds = 5.0f;
constexpr engine::Vec2 kEmptySky{700.0f, 1150.0f};

}  // namespace

bool FollowTutorial::Act() {
    if (!_controls.IsShown("View/Tutorial")) return false;
    const int step = Progress::Value(UserKeys::kTutorialNum);
    // The exchange stores the step at once, so a retry of the same step does not pause again.
    if (std::exchange(_readStep, step) != step) _controls.Pause(kReadingSeconds);
    const bool hasObeyed = Obey(step);
    // Looked up after obeying, because that may have ended the tutorial with the menu still open.
    if (Progress::IsTutorialDone()) _controls.CloseMenu();
    return hasObeyed;
}

bool FollowTutorial::Obey(int step) {
    switch (step) {
        case kCreate: return _controls.ClickIfPossible("View/Bottom>Button/MergeFighter");
        case kFirstClaim:
        case kSecondClaim: return _sight.IsQuestComplete() && _controls.ClickIfPossible("View/Quest>Button/Get");
        case kMerge:
        case kMergeTopGrade: return _board.MergeAPair(kMergeGradeCount);
        case kSupplyShip: return _catchSupplyShip.Act();
        case kOpenMenu: return _controls.ClickIfPossible("View/Bottom>Button/Menu");
        case kTurnMenu: _controls.TurnMenu(); return true;
        // Steps without a case, such as 8 to 12, only need a press somewhere.
        default: _controls.Tap(kEmptySky); return true;
    }
}

}  // namespace autoplay
