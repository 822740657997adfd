#pragma once

#include "engine/scene/ComponentRegistry.h"

/// Makes this layer's components known to scenes and templates.
void RegisterProgressionComponents(engine::ComponentRegistry& registry);
