#pragma once

#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/records/SceneNames.h"

/// Where a player who has seen the prologue goes: into the running chapter, or to choose one.
inline const char* ResumeScene() {
    return UserData::IntData().GetValue(UserKeys::kStageType) < 0 ? SceneNames::kChapterSelect : SceneNames::kGame;
}
