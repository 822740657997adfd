/*
 * Polled detectors that turn a pointer swipe or an arrow key into a direction. The swipe detector
 * is a machine of two states: a press stores the time and the place, and the next release measures
 * against both. The arrow detector keeps no state of its own.
 */
#include "foundation/util/InputDetectors.h"

#include "engine/input/Input.h"

namespace {

/// Both diagonals on the right count as right; of those on the left, the upper is up and the lower left.
InputDirection DirectionOf(engine::Vec2 swipe) {
    // `swipe` (80, 80) passes this first test already, and (-80, 80) fails it but passes the next.
    if (std::abs(swipe.y) <= swipe.x) return InputDirection::Right;
    if (std::abs(swipe.x) <= swipe.y) return InputDirection::Top;
    return std::abs(swipe.y) <= -swipe.x ? InputDirection::Left : InputDirection::Bottom;
}

}  // namespace

std::optional<InputDirection> SwipeDetector::DetectInputDirection() {
    if (_state == State::SwipeNotStarted) {
        // `_isDown` matters only here, so clearing it during a swipe does not cancel that swipe.
        if (engine::Input::PointerPressed() && _isDown) {
            _timeSwipeStarted = platform::WallClock::Now();
            _startPoint = engine::Input::PointerPosition();
            _state = State::SwipeStarted;
        }
        return std::nullopt;
    }
    if (!engine::Input::PointerReleased()) return std::nullopt;

    // Reset before the checks, so that a swipe that is refused also leaves the detector ready for
    // the next press.
    _state = State::SwipeNotStarted;
    const auto duration = platform::WallClock::Now() - _timeSwipeStarted;
    const engine::Vec2 swipe = engine::Input::PointerPosition() - _startPoint;
    // A length of exactly `SwipeSensitive` counts. A negative duration, as after the clock was set
    // back, is refused.
    if (duration < kMinSwipeDuration || duration > kMaxSwipeDuration || glm::length(swipe) < SwipeSensitive)
        return std::nullopt;
    return DirectionOf(swipe);
}

std::optional<InputDirection> ArrowKeysDetector::DetectInputDirection() {
    // If several keys are released in one frame, only the first in this order is reported.
    if (engine::Input::KeyReleased(engine::Key::Up)) return InputDirection::Top;
    if (engine::Input::KeyReleased(engine::Key::Down)) return InputDirection::Bottom;
    if (engine::Input::KeyReleased(engine::Key::Right)) return InputDirection::Right;
    if (engine::Input::KeyReleased(engine::Key::Left)) return InputDirection::Left;
    return std::nullopt;
}
