/*
 * Declares the one call that registers the interface's component classes.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
