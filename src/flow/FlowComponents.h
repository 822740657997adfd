#pragma once

#include "engine/scene/ComponentRegistry.h"

/// Makes this layer's components known to scenes and templates.
void RegisterFlowComponents(engine::ComponentRegistry& registry);
