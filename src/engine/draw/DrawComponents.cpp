/*
 * Registers the drawing components with whichever registry the caller passes, keeping their
 * headers out of the caller's includes.
 */
#include "engine/draw/DrawComponents.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteAnimator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/lines/LineRenderer.h"
#include "engine/draw/lines/TrailRenderer.h"
#include "engine/draw/particles/ParticleSystem.h"
#include "engine/draw/rig/RigRenderer.h"
#include "engine/draw/tiles/TileMap.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterDrawComponents(ComponentRegistry& registry) {
    // A new drawing component has to join this list for this call to register it.
    registry.Add<Camera, SortingGroup, SpriteRenderer, SpriteAnimator, LineRenderer, TrailRenderer, Grid, TileMap,
                 ParticleSystem, RigRenderer>();
}

}  // namespace engine
