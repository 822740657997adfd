#include "engine/EngineComponents.h"

#include "engine/physics/Collider.h"
#include "engine/scene/PathMarker.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<PathMarker, Collider, BoxCollider, CircleCollider>();
}

}  // namespace engine
