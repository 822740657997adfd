#pragma once

#include "foundation/data/GameTables.h"

namespace app {

/// Lists what the readers of every layer demand of their files, so that a download which one of them
/// could not use is refused.
void AddDataChecks(GameDataChecks& checks);

}  // namespace app
