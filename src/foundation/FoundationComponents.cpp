#include "foundation/FoundationComponents.h"

#include "foundation/framework/ElementControllers.h"

void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
    RegisterElementControllers(registry);
}
