#pragma once

#include <optional>
#include <string_view>

namespace platform::Network {

/// Whether it is worth asking for `url`: a file or a server on this machine always is, any other
/// address when the machine has a network.
bool IsReachable(std::string_view url);

/// For the driver and tests: makes every address reachable, or none.
void ForceReachable(std::optional<bool> isReachable);

}  // namespace platform::Network
