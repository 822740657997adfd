#pragma once

#include "engine/scene/Component.h"

/// Flips its node over and over, like a turning coin.
class ScaleRotation : public engine::Component {
protected:
    void Start() override;
};
