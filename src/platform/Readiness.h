#pragma once

#include "engine/core/Lifetime.h"

namespace platform {

/// The game scene calls this once it has finished starting and has faded in, which is what the
/// driver's `ready` waits for. It holds for as long as `owner` lives.
void ReportGameReady(const engine::Lifetime& owner);
bool IsGameReady();

}  // namespace platform
