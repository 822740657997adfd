#pragma once

#include "engine/Core.h"

/// A spinner: turns `image` by `oneStepAngle` every `timeStep` seconds, at most once a frame.
class LoadingScript : public engine::Component {
private:
    void Start() override;
    void Update() override;

    engine::Handle<engine::Node> _image;
    float _timeStep = 0.1f;
    float _oneStepAngle = -30.0f;
    double _startTime = 0.0;

    ENGINE_FIELDS(engine::Component, _image, _timeStep, _oneStepAngle)
};
