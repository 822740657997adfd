#pragma once

#include "foundation/player/SavedChoices.h"
#include "foundation/records/SceneNames.h"

/// Where a player who has seen the prologue goes: into the running chapter, or to choose one.
inline const char* ResumeScene() {
    return IsInChapter() ? SceneNames::kGame : SceneNames::kChapterSelect;
}
