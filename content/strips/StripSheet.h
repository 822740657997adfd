#pragma once

#include <filesystem>
#include <span>

#include "Strip.h"
#include "engine/draw/Display.h"

namespace strips {

inline constexpr std::size_t kStripsOnSheet = 8;

/// One row for each strip, scaled to fit its cells, with a cross at the origin.
void SaveSheet(engine::Display& display, std::span<const Strip> strips, const std::filesystem::path& file);

}  // namespace strips
