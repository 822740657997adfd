#include "progression/ProgressionComponents.h"

void RegisterProgressionComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
}
