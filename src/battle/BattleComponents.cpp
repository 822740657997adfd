#include "battle/BattleComponents.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/CameraResolution.h"
#include "battle/camera/CameraTextureRaycastHelper.h"
#include "battle/camera/SmoothTouchMoveComponent.h"
#include "battle/ship/Airplane.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/ship/SmallAirplane.h"
#include "battle/ship/parts/FlameFlicker.h"
#include "battle/ship/tiles/TileSpawner.h"

void RegisterBattleComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<CameraController, CameraResolution, CameraTextureRaycastHelper, SmoothTouchMoveComponent>();
    registry.Add<AirplaneManager, AirplaneBase, Airplane, SmallAirplane, AirplaneController>();
    registry.Add<AirplaneBackground, AirplaneMuzzle, AirplaneOutsideObject, FlameFlicker>();
    registry.Add<AirplaneElement, ElementGlassTube, Element>();
    registry.Add<AirplaneTilemap, TileColorSetter, TileInputController, TileSpawner>();
}
