#include "garage/GarageComponents.h"

void RegisterGarageComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
}
