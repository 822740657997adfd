/*
 * Declares the one call that adds the platform's components to a registry.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace platform {

void RegisterPlatformComponents(engine::ComponentRegistry& registry);

}  // namespace platform
