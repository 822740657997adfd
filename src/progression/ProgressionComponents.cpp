/*
 * Hands each component type of this layer to the registry through its `Add` template, which takes
 * one or more types at a time. The function builds nothing itself and keeps no state.
 */
#include "progression/ProgressionComponents.h"
#include "progression/book/IllustrationView.h"
#include "progression/missions/MissionView.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/parts/AirplaneSelectView.h"
#include "progression/quests/QuestView.h"
#include "progression/rebirth/ResultView.h"
#include "progression/rebirth/ReturnView.h"
#include "progression/rebirth/StageAdsPopup.h"
#include "progression/research/ResearchView.h"
#include "progression/shop/ShopView.h"
#include "progression/supply/SupplyShipView.h"
#include "progression/tutorial/TutorialView.h"

void RegisterProgressionComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<QuestView>();
    registry.Add<QuestHighlight>();
    registry.Add<MissionView>();
    registry.Add<TutorialView>();
    // `IllustrationView` looks up the other three by type on its panels.
    registry.Add<IllustrationView, IllustrationCharacterView, IllustrationFurnitureElement, IllustrationBossElement>();
    // The book instantiates these two by type from templates, as its tabs and its icons.
    registry.Add<IllustBtn, IllustSmallBtn>();
    registry.Add<ResultView, ReturnView, StageAdsPopup>();
    registry.Add<ResearchView, SupplyShipView>();
    registry.Add<ShopView, ShopElement>();
    // A component added to this layer needs its type in one of these lines too.
    registry.Add<AirplanePartsView, AirplanePartsInfoView, AirplaneSelectView>();
}
