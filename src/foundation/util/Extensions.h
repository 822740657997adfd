#pragma once

#include <string_view>

#include "engine/core/Math.h"

// Shorthands for the engine's objects.

namespace engine {
class Camera;
class Control;
class Node;
class RigGraphic;
class RigRenderer;
}  // namespace engine

namespace TransformExtensions {
void SetPositionX(engine::Node& node, float x);
void SetPositionY(engine::Node& node, float y);
void SetLocalPositionY(engine::Node& node, float y);
}  // namespace TransformExtensions

namespace ColorExtensions {
/// With the alpha of `color`.
engine::Color RandomColor(engine::Color color);
}  // namespace ColorExtensions

namespace ButtonExtensions {
/// Sets the colour of every state but the disabled one.
void ChangeColors(engine::Control& button, engine::Color color);
}  // namespace ButtonExtensions

namespace CameraExtensions {
/// The visible height, for a camera that is centred on y = 0.
float WorldPointHeight(const engine::Camera& camera);
/// Shakes for half of `duration`, then moves to the origin.
void CameraShakeInPlace(engine::Camera& camera, float duration);
}  // namespace CameraExtensions

namespace GameObjectExtensions {
/// Tints every renderer, inactive ones included.
void SetColorInChildren(engine::Node& object, engine::Color color);
void DoFadeUiInChildren(engine::Node& object, float alpha, float duration);
/// Fades the active sprites. Unless `alpha` is 0 they fade in from nothing.
void DOFadeObjectInChildren(engine::Node& object, float alpha, float duration);
}  // namespace GameObjectExtensions

namespace SpineUtil {
void SetSkin(engine::RigGraphic& graphic, std::string_view name);
void SetSkin(engine::RigRenderer& renderer, std::string_view name);
}  // namespace SpineUtil
