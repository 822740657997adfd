#include "engine/EngineComponents.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/draw/DrawComponents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PathMarker.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<PathMarker, AudioPlayer, Collider, BoxCollider, CircleCollider>();
    registry.Add<PathMarker, Collider, BoxCollider, CircleCollider>();
    RegisterDrawComponents(registry);
}

}  // namespace engine
