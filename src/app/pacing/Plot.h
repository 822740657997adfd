#pragma once

#include "app/pacing/Diary.h"

namespace pacing {

/// An SVG picture: each game's stage over the hours, and below that its milestones in their windows.
std::string Plot(const std::vector<Diary>& diaries);

}  // namespace pacing
