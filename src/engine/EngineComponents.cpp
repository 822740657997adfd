/*
 * Adds the engine's own component types to a registry, scene, audio and physics ones directly and
 * the draw and widget ones through their modules' functions.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/draw/DrawComponents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PathMarker.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<PathMarker, AudioPlayer, Collider, BoxCollider, CircleCollider>();
    RegisterDrawComponents(registry);
    RegisterUiComponents(registry);
}

}  // namespace engine
