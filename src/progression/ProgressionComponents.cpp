#include "progression/ProgressionComponents.h"
#include "progression/rebirth/ResultView.h"
#include "progression/rebirth/ReturnView.h"
#include "progression/rebirth/StageAdsPopup.h"

void RegisterProgressionComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
    registry.Add<ResultView, ReturnView, StageAdsPopup>();
}
