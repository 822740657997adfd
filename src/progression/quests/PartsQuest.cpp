/*
 * Runs one part's quest from two observables: a new part number swaps the event listeners, and a
 * new value is raised and then tested against that part's target.
 */
#include "progression/quests/PartsQuest.h"

PartsQuest::PartsQuest() {
    _curPartsNumber.Changes().Connect(*this, &PartsQuest::StartQuest);
    _curQuestValue.Changes().Connect(*this, &PartsQuest::ReportProgress);
}

// Needs a running quest, since the target is looked up by the current part number.
float PartsQuest::GetQuestProgressRate() const {
    return static_cast<float>(_curQuestValue.Value()) / static_cast<float>(GetQuestValue(CurrentQuestPartsNumber()));
}

bool PartsQuest::IsCompleteQuest(int /*questType*/, int partsNum) const {
    return _curQuestValue.Value() >= GetQuestValue(partsNum);
}

void PartsQuest::AddQuestValue(int /*questType*/, int questValue) {
    _curQuestValue.Set(engine::SaturatingAdd(_curQuestValue.Value(), questValue));
}

void PartsQuest::StartQuest(int partsNum) {
    EndQuestEvents();
    // A negative number only ends the old listeners.
    if (partsNum >= 0) AddQuestEvent(_partsShopData.At(partsNum).partsQuest, partsNum);
}

void PartsQuest::ReportProgress(int value) {
    const int partsNum = CurrentQuestPartsNumber();
    if (partsNum < 0) return;
    OnUpdateQuestValue.Raise(value);
    if (IsCompleteQuest(-1, partsNum)) OnCompleteQuest.Raise();
}
