#include "flow/FlowComponents.h"

#include "flow/opening/Initializer.h"
#include "flow/opening/LoadingUiView.h"
#include "flow/opening/PrologView.h"

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
    registry.Add<Initializer, InitializerChecking, LoadingUiView, PrologView>();
}
