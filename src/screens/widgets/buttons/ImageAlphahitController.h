#pragma once

#include "engine/Core.h"

/// Lets clicks pass through the clear parts of the image on its node.
class ImageAlphahitController : public engine::Component {
public:
    /// How opaque a pixel must be to take a click.
    float AlphaHitValue = 0.0f;

private:
    void Awake() override;

    ENGINE_FIELDS(engine::Component, AlphaHitValue)
};
