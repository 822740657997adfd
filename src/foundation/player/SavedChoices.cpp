/*
 * Turns stored ints into usable indices, read afresh from the int store on each call.
 */
#include "foundation/player/SavedChoices.h"

#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "foundation/records/GameLimits.h"

namespace {

int SavedIndex(const std::string& key, int count) {
    const int index = UserData::IntData().GetValue(key);
    // With a count of 3, 2 stays 2, while 3 and -1 become 0.
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

int SavedChapter() {
    return SavedIndex(UserKeys::kStageType, kChapterCount);
}

bool IsInChapter() {
    // Reads the raw value, since `SavedIndex` would turn `kNoChapter` into 0, a real chapter.
    return UserData::IntData().GetValue(UserKeys::kStageType) > kNoChapter;
}

AirplaneType SavedAirplaneType() {
    return static_cast<AirplaneType>(SavedIndex(UserKeys::kAirplaneType, kAirplaneTypeCount));
}
