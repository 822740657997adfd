#pragma once

#include <optional>
#include <string_view>

namespace platform::Network {

/// Whether `url` names a file or a loopback server.
bool IsOnThisMachine(std::string_view url);

/// Whether it is worth asking for `url`: one on this machine always is, any other when there is a network.
bool IsReachable(std::string_view url);

/// For the driver and tests: makes every address reachable, or none.
void ForceReachable(std::optional<bool> isReachable);

}  // namespace platform::Network
