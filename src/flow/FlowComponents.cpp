#include "flow/FlowComponents.h"

void RegisterFlowComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
}
