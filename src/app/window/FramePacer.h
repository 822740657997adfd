#pragma once

#include <chrono>

#include "engine/core/Time.h"

namespace app {

/// Says how many fixed steps are due, so that the game keeps its speed on any screen.
/// After a stall it catches up a few steps and lets the rest go.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr int kMostSteps = 5;

    explicit FramePacer(TimePoint now) : _nextStep(now) {}

    TimePoint NextStep() const { return _nextStep; }

    int TakeSteps(TimePoint now) {
        int steps = 0;
        for (; steps < kMostSteps && _nextStep <= now; ++steps) _nextStep += kStep;
        if (_nextStep <= now) _nextStep = now + kStep;
        return steps;
    }

private:
    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Time::kFramesPerSecond;

    TimePoint _nextStep;
};

}  // namespace app
