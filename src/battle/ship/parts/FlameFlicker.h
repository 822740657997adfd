#pragma once

#include "engine/Core.h"

/// Makes an engine's flame, which hangs from its node, waver in length. Neighbours are out of step.
class FlameFlicker : public engine::Component {
protected:
    void Awake() override;

private:
    void Update() override;

    engine::Vec2 _restScale{1.0f};
    float _phase = 0.0f;
};
