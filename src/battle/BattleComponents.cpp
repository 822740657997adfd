#include "battle/BattleComponents.h"

void RegisterBattleComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // One class, or one family, a line.
}
