#include "services/ServicesComponents.h"

void RegisterServicesComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
}
