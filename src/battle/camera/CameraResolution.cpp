/*
 * Narrows the camera's viewport along one axis, once on waking, and centres it there; the other
 * axis keeps its extent.
 */
#include "battle/camera/CameraResolution.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

constexpr float kPortraitAspect = 9.0f / 16.0f;

}  // namespace

Rect CameraResolution::Fit(Rect viewport, Vec2 screenSize) {
    // A 1080 by 2400 screen gives 0.45 / 0.5625 = 0.8, so y runs from 0.1 to 0.9.
    float widening = screenSize.x / screenSize.y / kPortraitAspect;
    bool isNarrow = widening < 1.0f;
    int axis = isNarrow ? 1 : 0;
    float length = isNarrow ? widening : 1.0f / widening;
    viewport.min[axis] = (1.0f - length) * 0.5f;
    viewport.max[axis] = viewport.min[axis] + length;
    return viewport;
}

void CameraResolution::Awake() {
    Handle<Camera> camera = Node().Get<Camera>();
    camera->SetViewport(Fit(camera->Viewport(), kScreenSize));
}
