/*
 * Raises OnChangeHp when the stored research level of the current grade changes.
 */
#include "garage/fighters/MergeObject.h"

#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"

void MergeObject::SetMergeIdx(int mergeIdx) {
    _mergeIdx = mergeIdx;
    // The key is built from the index, so the index is set first.
    SubscribeUpgrade();
}

void MergeObject::SubscribeUpgrade() {
    const std::string key = UserDataFormat<int>::NumberedKey(UserKeys::kMergeLevel, _mergeIdx);
    _upgradeDisposable = UserData::IntData().SubscribeValue_SkipInitValue(*this, key, [this] { OnChangeHp.Raise(); });
}
