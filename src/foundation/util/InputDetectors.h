#pragma once

#include <chrono>
#include <optional>

#include "engine/scene/Component.h"
#include "platform/WallClock.h"

enum class InputDirection { Left, Right, Top, Bottom, End };

/// Turns a gesture into a direction.
class IInputDetector {
public:
    virtual ~IInputDetector() = default;

    /// To be asked once in every frame. It gives a direction in the frame in which a gesture ends.
    virtual std::optional<InputDirection> DetectInputDirection() = 0;
    /// Whether a new gesture may begin.
    virtual void SetInputDown(bool isDown) = 0;
};

class SwipeDetector : public engine::Component, public IInputDetector {
public:
    /// The shortest swipe, in screen pixels.
    float SwipeSensitive = 70.0f;

    std::optional<InputDirection> DetectInputDirection() override;
    void SetInputDown(bool isDown) override { _isDown = isDown; }

private:
    enum class State { SwipeNotStarted, SwipeStarted };

    static constexpr std::chrono::milliseconds kMinSwipeDuration{0};
    static constexpr std::chrono::seconds kMaxSwipeDuration{2};

    State _state = State::SwipeNotStarted;
    engine::Vec2 _startPoint{0.0f};
    platform::LocalTime _timeSwipeStarted;
    bool _isDown = true;

    ENGINE_FIELDS(Component, SwipeSensitive)
};

/// Answers when an arrow key is released.
class ArrowKeysDetector : public engine::Component, public IInputDetector {
public:
    std::optional<InputDirection> DetectInputDirection() override;
    void SetInputDown(bool /*isDown*/) override {}
};
