#pragma once

#include "engine/Core.h"

/// Sends its node off in a random direction, and bounces it back from just outside the screen.
class MoveInScreenComponent : public engine::Component {
private:
    static constexpr float kStepPerFrame = 5.0f;
    static constexpr float kMargin = 100.0f;

    void Start() override;
    void Update() override;
    void BounceAt(engine::Vec2 position);

    engine::Vec2 _dir{0.0f};
};
