/*
 * Pans and zooms an orthographic camera by touch, and can shake it or bring it back to its
 * starting view. `EnableSwipe` arms a pan that lasts until the pointer is released, while a
 * looping timer keeps renewing the point from which the swipe is measured. Both gestures keep the
 * position within `Leeway`, which depends on the current zoom.
 */
#include "battle/camera/CameraController.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

using namespace engine;

namespace {

constexpr float kPanDivisor = 5.0f;
constexpr float kResetSeconds = 0.3f;
constexpr float kRecentreSeconds = 0.1f;
constexpr tween::ShakeOptions kShake{.strength = Vec2(30.0f), .vibrato = 30, .randomness = 90.0f, .fadeOut = true};

}  // namespace

void CameraController::Start() {
    _cam = Node().Get<Camera>();
    _defaultCameraPos = Node().Position();
    _defaultSize = _cam->OrthographicSize();
    _startPosRefreshTimer.SetDuration(_startPosRefreshTime);
    _startPosRefreshTimer.IsLoop = true;
    _startPosRefreshTimer.SetTimerUpdateObservable(Node().Frames(), [this] { RefreshStartPosition(); });
}

void CameraController::EnableSwipe() {
    _isInputSwipe = true;
    // Without this the first pan would be measured from wherever the pointer was at the last
    // refresh.
    RefreshStartPosition();
    _startPosRefreshTimer.IsUpdate = true;
}

void CameraController::RefreshStartPosition() {
    _startPos = Input::PointerPosition();
}

void CameraController::ResetPosition() {
    tween::Move(Node(), _defaultCameraPos, kResetSeconds);
    tween::Value(
        *this, [this] { return _cam->OrthographicSize(); }, [this](float size) { _cam->SetOrthographicSize(size); },
        _defaultSize, kResetSeconds);
}

void CameraController::ShakePosition(float duration) {
    // An earlier shake would otherwise go on moving the same node.
    _shakeSequence.Kill();
    _shakeSequence = Sequence(*this)
                         .Append(tween::Shake(Node(), duration, kShake))
                         .Append(tween::Move(Node(), Vec2(0.0f), kRecentreSeconds));
}

void CameraController::Update() {
    // Also over a button or in a pinch: otherwise the next press, perhaps on a fighter, would pan too.
    if (_isInputSwipe && Input::PointerReleased()) {
        _startPosRefreshTimer.IsUpdate = false;
        _isInputSwipe = false;
    }

    const std::vector<Touch>& touches = Input::Touches();
    bool isPanning = _isInputSwipe && touches.size() == 1 && Input::PointerHeld();
    bool isZooming = _isZoom && touches.size() >= 2;
    // The order matters: both gestures need at least one touch, so `front()` is reached only when
    // the list is not empty.
    if (!(isPanning || isZooming) || Pointer::IsOverUi(touches.front().position)) return;
    if (isPanning) Pan();
    if (isZooming) Zoom();
}

void CameraController::Pan() {
    _curPos = Input::PointerPosition();
    // The step runs against the finger's movement, so the scene seems to follow the finger.
    Vec2 step = _maxSize / kPanDivisor * vscale * (_startPos - _curPos);
    Vec2 position = Node().Position();
    for (int axis : {0, 1})
        if (std::abs(position[axis] + step[axis]) > Leeway()) step[axis] = 0.0f;
    Node().SetPosition(position + step);
}

void CameraController::Zoom() {
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // Subtracting the deltas gives last frame's finger positions. Fingers that spread from 200 to
    // 260 apart lower the size by 60, which zooms in.
    float previous = glm::distance(first.position - first.delta, second.position - second.delta);
    float current = glm::distance(first.position, second.position);
    _cam->SetOrthographicSize(std::clamp(previous - current + _cam->OrthographicSize(), _minSize, _maxSize));
    // Zooming out shrinks the leeway, so a camera near the old limit has to be pulled back in.
    Node().SetPosition(glm::clamp(Node().Position(), -Leeway(), Leeway()));
}

float CameraController::Leeway() const {
    // With a `_maxSize` of 1000 and a current size of 600 the camera may lie 200 from zero on each
    // axis; at full size it is held at zero.
    return (_maxSize - _cam->OrthographicSize()) * 0.5f;
}
