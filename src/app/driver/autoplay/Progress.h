/*
 * Reads the player data through UserData on every call and keeps no copy, so a value read after a
 * click is whatever the store holds by then.
 */
#pragma once

#include <string>

#include "foundation/player/UserData.h"
#include "foundation/records/AirplaneType.h"

/// What the player data say. Stages and chapters count from 0.
namespace autoplay::Progress {

inline int Value(const std::string& key) {
    return UserData::IntData().GetValue(key);
}

inline int Stage() {
    return Value(UserKeys::kStageValue);
}

inline int Chapter() {
    return Value(UserKeys::kStageType);
}

// The chapter goes along with the key, so the best stages of different chapters do not mix.
inline int BestStage(int chapter) {
    return UserData::IntData().GetValue(UserKeys::kHighStage, chapter);
}

inline AirplaneType Ship() {
    return static_cast<AirplaneType>(Value(UserKeys::kAirplaneType));
}

inline int Balance(CostType currency) {
    return Value(UserData::GetCostKey(currency));
}

inline bool IsTutorialDone() {
    return Value(UserKeys::kShowTutorial) != 0;
}

}  // namespace autoplay::Progress
