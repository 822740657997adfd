#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps the drawing and the ray-casts of the nodes below it inside its node's rectangle.
class Mask : public Component {};

}  // namespace engine
