#pragma once

#include "engine/Core.h"

/// Fits the viewport of the camera on its node to a 9:16 area in the middle of the screen.
class CameraResolution : public engine::Component {
public:
    /// `viewport` with bars added along whichever sides of `screenSize` are too long.
    static engine::Rect Fit(engine::Rect viewport, engine::Vec2 screenSize);

protected:
    void Awake() override;
};
