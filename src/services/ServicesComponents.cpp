/*
 * Adds the attribution component's type to the registry it is given.
 */
#include "services/ServicesComponents.h"

#include "services/analytics/AppsFlyerObject.h"

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
    registry.Add<AppsFlyerObject>();
}
