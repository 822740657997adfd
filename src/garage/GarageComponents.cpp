/*
 * Registers the garage's component classes with the engine's registry, one family to a call.
 * `MergeHandler` and `MergeUtil` are plain lifetimes and not components, so they have no place
 * here.
 */
#include "garage/GarageComponents.h"

#include "garage/board/MergeEffectSpawner.h"
#include "garage/board/SupplyShip.h"
#include "garage/combine/AnimalCombineBtn.h"
#include "garage/combine/CombineView.h"
#include "garage/crew/AnimalCombinationView.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalView.h"
#include "garage/elements/ElementSelectView.h"
#include "garage/elements/ElementView.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "garage/furniture/HomeObjectSpawner.h"
#include "garage/furniture/InteriorSelectView.h"
#include "garage/furniture/InteriorThemeView.h"
#include "garage/furniture/InteriorView.h"
#include "garage/input/GameInputController.h"
#include "garage/input/MergeInputController.h"
#include "garage/inventory/HomeObjectCombineBtn.h"

// A class has to be declared before it can be a template argument, so a new entry needs a header
// above that brings it in.
void RegisterGarageComponents(engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<MergeEffectSpawner, SupplyShip>();
    // `MergeObject`, `Player` and `PlayerController` have no include of their own here and arrive
    // through other headers. An include that seems unused may therefore be needed.
    registry.Add<MergeObject, Player, PlayerController, PlayerEffectSpawner, PlayerManager>();
    registry.Add<InventoryBtnBase, InventoryImgScrollBtn, HomeObjectCombineBtn>();
    registry.Add<HomeObject, HomeObjectManager, HomeObjectSpawner>();
    registry.Add<InteriorView, InteriorSelectView, InteriorThemeView, ThemeBtn>();
    registry.Add<ElementView, ElementSelectView>();
    registry.Add<Animal, AnimalController, AnimalManager>();
    // The element classes, too, come in through the headers of other classes.
    registry.Add<AnimalView, AnimalEquipElement, AnimalUpgradeElement, AnimalExpandView, AnimalSelectView>();
    registry.Add<AnimalCombinationView, AnimalBuffElement>();
    registry.Add<CombineView, CombineBtn, AnimalCombineBtn>();
    registry.Add<GameInputController, MergeInputController>();
}
