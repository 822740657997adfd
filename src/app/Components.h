#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace app {

/// Registers the components of every layer above the engine.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace app
