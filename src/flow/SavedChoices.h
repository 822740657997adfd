#pragma once

#include "foundation/records/AirplaneType.h"

// What the player last chose. A stored value that is out of range reads as the first of its kind.

int SavedChapter();
AirplaneType SavedAirplaneType();
