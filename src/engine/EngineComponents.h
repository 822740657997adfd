#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Every `World` starts with these.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
