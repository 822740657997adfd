#pragma once

#include "Family.h"

namespace bake {

/// Packs a family's pictures into pages, and writes those and the index `<family>.json` to a folder.
void WriteAtlas(const Family& family, const std::filesystem::path& folder);

}  // namespace bake
