/*
 * Registers the layer's components in three groups: those of starting up and its failure, those of
 * chapter select and those of the game scene. Scenes cannot create a class left out here.
 */
#include "flow/FlowComponents.h"

#include "flow/StartFailure.h"
#include "flow/chapters/MainCanvas.h"
#include "flow/chapters/MainView.h"
#include "flow/hub/GameManager.h"
#include "flow/hub/Game_GalageManager.h"
#include "flow/opening/Initializer.h"
#include "flow/opening/LoadingUiView.h"
#include "flow/opening/PrologView.h"

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
    registry.Add<Initializer, InitializerChecking, LoadingUiView, PrologView, StartFailure>();
    registry.Add<MainView, MainCanvas, MainSpaceBaseView>();
    registry.Add<GameManager, Game_GalageManager, MainGameView>();
}
