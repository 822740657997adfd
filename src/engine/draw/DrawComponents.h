/*
 * Lets callers register the drawing components without including their headers.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterDrawComponents(ComponentRegistry& registry);

}  // namespace engine
