#pragma once

#include "engine/Core.h"

/// Lowers its node once, to make room for a banner above it.
class RepositionBanner : public engine::Component {
private:
    void Start() override {
        Node().SetAnchoredPosition(Node().AnchoredPosition() - engine::Vec2(0.0f, _downPositionValue));
    }

    float _downPositionValue = 100.0f;

    ENGINE_FIELDS(engine::Component, _downPositionValue)
};
