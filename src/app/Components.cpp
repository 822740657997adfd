/*
 * Passes one registry through each layer's own registration function. Game's constructor calls it
 * before Start loads a scene. The strips tool does not call it, and so drops from its templates
 * the component keys that the registry lacks.
 */
#include "app/Components.h"

#include "battle/BattleComponents.h"
#include "flow/FlowComponents.h"
#include "foundation/FoundationComponents.h"
#include "garage/GarageComponents.h"
#include "platform/PlatformComponents.h"
#include "progression/ProgressionComponents.h"
#include "screens/ScreensComponents.h"
#include "services/ServicesComponents.h"
#include "tools/ToolsComponents.h"

namespace app {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    platform::RegisterPlatformComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterServicesComponents(registry);
    RegisterScreensComponents(registry);
    RegisterBattleComponents(registry);
    RegisterGarageComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterToolsComponents(registry);
    RegisterFlowComponents(registry);
}

}  // namespace app
