#pragma once

#include <cstddef>

namespace engine {

/// The processor's cache line, the unit in which memory is fetched and asked for ahead.
inline constexpr std::size_t kCacheLine = 64;

}  // namespace engine
