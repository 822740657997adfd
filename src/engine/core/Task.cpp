/*
 * Moves a coroutine between running, parked and ended; whichever of Finish, Suspend or OnEnd
 * destroys its frame empties the handle first, so that it goes only once.
 */
#include "engine/core/Task.h"

#include <utility>

#include "engine/core/Error.h"

namespace engine::detail {

TaskState::~TaskState() {
    if (_failure && !_isFailureSeen) ReportUnhandled(_failure);
}

void TaskState::RethrowFailure() {
    _isFailureSeen = true;
    if (_failure) std::rethrow_exception(_failure);
}

void TaskState::Finish() {
    std::exchange(_coroutine, nullptr).destroy();
    // Set before End, whose signal has each waiter read it to choose between resuming and ending.
    _isFinished = true;
    End();
}

void TaskState::Suspend() {
    _isRunning = false;
    if (!IsActive()) std::exchange(_coroutine, nullptr).destroy();
}

void TaskState::Resume() {
    if (_isRunning || !IsActive()) return;
    _isRunning = true;
    _coroutine.resume();
}

void TaskState::Await(TaskState& other) {
    if (other.IsActive()) {
        other._ended.Connect(Inner(), [this, &other] { other.IsFinished() ? Resume() : End(); });
    } else {
        // The coroutine still counts as running here, so OnEnd leaves its frame for Suspend below
        // to destroy.
        End();
    }
    Suspend();
}

void TaskState::OnEnd() {
    Scope::OnEnd();
    // A running coroutine cannot be destroyed under its own feet; it goes at its next suspension.
    if (!_isRunning && _coroutine) std::exchange(_coroutine, nullptr).destroy();
    _ended.Raise();
}

}  // namespace engine::detail
