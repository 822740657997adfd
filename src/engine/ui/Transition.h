#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

/// A value that glides to its goal in unscaled time. It is worked out when it is read, so unlike a
/// tween it costs nothing while nothing is drawn.
template <class T>
class Transition {
public:
    explicit Transition(T value = T()) : _from(value), _goal(value) {}

    const T& Goal() const { return _goal; }

    T Value() const {
        auto elapsed = static_cast<float>(Time::Now(Clock::Unscaled) - _startedAt);
        return elapsed >= _seconds ? _goal : Lerp(_from, _goal, elapsed / _seconds);
    }

    void GoTo(T goal, float seconds) {
        _from = Value();
        _goal = goal;
        _startedAt = Time::Now(Clock::Unscaled);
        _seconds = seconds;
    }

private:
    T _from;
    T _goal;
    double _startedAt = 0.0;
    float _seconds = 0.0f;
};

}  // namespace engine
