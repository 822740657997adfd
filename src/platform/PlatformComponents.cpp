/*
 * Registers the platform's component types with the engine; `Dialog`, the base of
 * `DamagedSaveDialog`, is not added itself.
 */
#include "platform/PlatformComponents.h"

#include "platform/Dialog.h"
#include "platform/adverts/AdvertCard.h"
#include "platform/gameservices/LeaderboardPanel.h"

namespace platform {

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
    registry.Add<AdvertCard, DamagedSaveDialog, KoreanText, LeaderboardPanel, LeaderboardRow>();
}

}  // namespace platform
