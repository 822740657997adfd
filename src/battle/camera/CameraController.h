#pragma once

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "foundation/util/Timer.h"

/// Pans, zooms and shakes the main camera, which never strays outside what it shows when zoomed out.
/// Two fingers zoom; one finger pans, but only during a press for which `EnableSwipe` was called.
class CameraController : public engine::Component {
public:
    /// Pans with the current press.
    void EnableSwipe();
    void DisableSwipe() { _isInputSwipe = false; }
    void EnableZoom() { _isZoom = true; }
    void DisableZoom() { _isZoom = false; }

    /// Measures the pan from where the pointer is now.
    void RefreshStartPosition();
    /// Glides back to the position and zoom that it started with.
    void ResetPosition();
    /// Cuts a running shake short, and ends with the camera in the middle of the field.
    void ShakePosition(float duration);

protected:
    void Start() override;

private:
    void Update() override;
    void Pan();
    void Zoom();
    /// How far the camera may be from the middle at its current zoom.
    float Leeway() const;

    engine::Handle<engine::Camera> _cam;
    float _maxSize = 1400.0f;
    float _minSize = 360.0f;
    engine::Vec2 vscale{0.001f};
    engine::Vec2 _startPos{0.0f};
    engine::Vec2 _curPos{0.0f};
    engine::Vec2 _defaultCameraPos{0.0f};
    float _defaultSize = 0.0f;
    Timer _startPosRefreshTimer;
    float _startPosRefreshTime = 0.1f;
    bool _isInputSwipe = false;
    bool _isZoom = true;
    engine::Sequence _shakeSequence;

    ENGINE_FIELDS(Component, _maxSize, _minSize, vscale, _startPosRefreshTime)
};
