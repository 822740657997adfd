#include "garage/GarageComponents.h"

#include "garage/board/MergeEffectSpawner.h"
#include "garage/board/SupplyShip.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/input/GameInputController.h"
#include "garage/input/MergeInputController.h"

void RegisterGarageComponents(engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<MergeEffectSpawner, SupplyShip>();
    registry.Add<MergeObject, Player, PlayerController, PlayerEffectSpawner, PlayerManager>();
    registry.Add<GameInputController, MergeInputController>();
}
