#pragma once

/// At the camera's resting zoom. The canvas follows the camera, so a distance on a screen that is
/// given in world units must be turned into the canvas's own to hold at every zoom.
inline constexpr float kWorldUnitsPerCanvasUnit = 2800.0f / 1280.0f;
