/*
 * Turns the image one step whenever enough time has passed since the last step.
 */
#include "screens/widgets/LoadingScript.h"

void LoadingScript::Start() {
    _startTime = engine::Time::Now();
}

void LoadingScript::Update() {
    double now = engine::Time::Now();
    if (static_cast<float>(now - _startTime) < _timeStep) return;
    _image->SetLocalAngle(_image->LocalAngle() + _oneStepAngle);
    // Counts from now, so lost time is not caught up: a frame of 0.35 seconds with a step of 0.1
    // turns the image once.
    _startTime = now;
}
