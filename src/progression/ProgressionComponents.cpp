#include "progression/ProgressionComponents.h"
#include "progression/book/IllustrationView.h"
#include "progression/missions/MissionView.h"
#include "progression/quests/QuestView.h"
#include "progression/rebirth/ResultView.h"
#include "progression/rebirth/ReturnView.h"
#include "progression/rebirth/StageAdsPopup.h"
#include "progression/tutorial/TutorialView.h"

void RegisterProgressionComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<QuestView>();
    registry.Add<QuestHighlight>();
    registry.Add<MissionView>();
    registry.Add<TutorialView>();
    registry.Add<IllustrationView, IllustrationCharacterView, IllustrationFurnitureElement, IllustrationBossElement>();
    registry.Add<IllustBtn, IllustSmallBtn>();
    registry.Add<ResultView, ReturnView, StageAdsPopup>();
}
