#pragma once

#include "Table.h"

/// Makes the stage, wave, group and boss tables from the line-ups and chapters of data/chapters/.
/// `flights` is "MovementGroupData.json", whose patterns the line-ups name. See docs/stages.md.
std::vector<Table> BakeChapters(const std::filesystem::path& folder, const std::filesystem::path& flights);
