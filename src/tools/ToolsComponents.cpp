#include "tools/ToolsComponents.h"

void RegisterToolsComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
}
