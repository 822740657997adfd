#include "engine/EngineComponents.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PathMarker.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<PathMarker, AudioPlayer, Collider, BoxCollider, CircleCollider>();
}

}  // namespace engine
