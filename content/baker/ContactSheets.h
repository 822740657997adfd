#pragma once

#include "Family.h"

namespace bake {

/// Writes pages for people to look at: a family's pictures in source order, each with its id and
/// size, and with ticks at its frame that point at the pivot.
void WriteContactSheets(const Family& family, const std::filesystem::path& folder);

}  // namespace bake
