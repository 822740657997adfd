/*
 * Registers the element controllers, two text components and two input detectors with the engine's
 * component registry in a single call.
 */
#include "foundation/FoundationComponents.h"

#include "foundation/framework/ElementControllers.h"
#include "foundation/text/BuiltInText.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/util/InputDetectors.h"

void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
    RegisterElementControllers(registry);
    registry.Add<LocalizedText, BuiltInText>();
    registry.Add<SwipeDetector, ArrowKeysDetector>();
}
