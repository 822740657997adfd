#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/driver/Words.h"

namespace app {

/// What only the driver knows.
struct DriverState {
    std::optional<std::uint64_t> startFrame;
    int drawCalls = 0;
    int textures = 0;
    /// Tells play within one scene from play across reloads of it.
    int sceneLoads = 0;
};

/// Looks at the game as it is now, without changing it. Throws `engine::Error` when it has no answer.
using Query = std::function<engine::Json()>;

/// Takes a query and its argument off the line. `state` must outlive the result.
Query TakeQuery(Words& words, const DriverState& state);

}  // namespace app
