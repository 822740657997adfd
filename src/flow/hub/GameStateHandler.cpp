/*
 * Works out when a stage is lost. Deaths of fighters, changes of the ship's life and the end of a
 * merge all lead to `CheckFailedStage`, which tests the whole condition afresh, so the order of
 * the deaths does not matter.
 */
#include "flow/hub/GameStateHandler.h"

#include "battle/ship/AirplaneBase.h"
#include "garage/fighters/PlayerManager.h"

namespace {
// Both counted from `OnResetGame`.
constexpr float kRebatchSeconds = 1.5f;
constexpr float kRestartSeconds = 2.5f;
}  // namespace

void GameStateHandler::Init(PlayerManager& playerManager) {
    playerManager.OnPlayerDie.Connect(*this, &GameStateHandler::CheckFailedStage);
    playerManager.OnMerge.Connect(*this, [this] { _isMerging = true; });
}

void GameStateHandler::UpdateAirplane(AirplaneBase& airplane) {
    _airplane = airplane;
    airplane.Life->OnChangeLife.Connect(*this, &GameStateHandler::CheckFailedStage);
}

void GameStateHandler::FinishMerge() {
    _isMerging = false;
    // A loss during the merge was passed over, so it has to be looked for again.
    CheckFailedStage();
}

void GameStateHandler::CheckFailedStage() {
    if (_isFailing || _isMerging || !_airplane) return;
    // Without fighters both counts are 0 and match, so the ship's death alone decides.
    if (_mergeObjCount != _mergeDieCount || _airplane->Life->IsLife()) return;

    // Set before raising, so that a listener that leads back here cannot start a second timetable.
    // With a failure duration of 2.5 seconds the events come at 0, 2.5, 4 and 5 seconds.
    _isFailing = true;
    OnFailedStage.Raise();
    engine::After(*this, _failedDuration, [this] { OnResetGame.Raise(); });
    engine::After(*this, _failedDuration + kRebatchSeconds, [this] { OnRebatchGame.Raise(); });
    engine::After(*this, _failedDuration + kRestartSeconds, [this] {
        _isFailing = false;
        OnStartGame.Raise();
    });
}
