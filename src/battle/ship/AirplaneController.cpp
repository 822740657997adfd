/*
 * Starts the looping timer that raises `OnAttack`, every half second until `SetAttackSpeed` gives
 * it another interval.
 */
#include "battle/ship/AirplaneController.h"

void AirplaneController::Init() {
    _attackTimer.Clear();
    _attackTimer.NowTime = 0.0f;
    _attackTimer.SetDuration(kFirstInterval);
    _attackTimer.IsLoop = true;
    _attackTimer.IsUpdate = true;
    _attackTimer.SetTimerUpdateObservable(Node().Frames(), [this] { Attack(); });
    _smoothMoveComp = Node().Get<SmoothTouchMoveComponent>();
}
