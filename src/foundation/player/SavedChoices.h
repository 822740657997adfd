#pragma once

#include "foundation/records/AirplaneType.h"

// What the player last chose. A stored value that is out of range reads as the first of its kind.

/// Stored as the chapter while the player is back at the chapter select, after a return.
inline constexpr int kNoChapter = -1;

int SavedChapter();
/// Whether a chapter is being played rather than chosen.
bool IsInChapter();
AirplaneType SavedAirplaneType();
