#pragma once

#include "foundation/records/PartsShopData.h"
#include "progression/quests/QuestBase.h"

/// Counts the quest of the one ship part that is being earned. It grants and saves nothing.
class PartsQuest : public QuestBase {
public:
    /// After every change while a part's quest runs, and before `OnCompleteQuest`.
    engine::Signal<int> OnUpdateQuestValue;

    PartsQuest();

    /// The rows by `partsNum`.
    void SetPartsShopData(const engine::OrderedMap<int, PartsShopData>& rows) { _partsShopData = rows; }
    /// -1 while no quest runs.
    int CurrentQuestPartsNumber() const { return _curPartsNumber.Value(); }
    const engine::Observable<int>& CurQuestValue() const { return _curQuestValue; }

    /// Starts that part's quest from the current progress; a goal that is met already completes during the call.
    void UpdatePartsNumber(int partsNum) { _curPartsNumber.Set(partsNum); }
    void UpdateQuestValue(int value) { _curQuestValue.Set(value); }
    void ResetValue() { _curQuestValue.Set(0); }
    /// Of the running quest: 1 at its target, and more beyond it.
    float GetQuestProgressRate() const;

    bool IsCompleteQuest(int questType, int partsNum) const override;
    void AddQuestValue(int questType, int questValue) override;
    void SetQuestValue(int /*questType*/, int questValue) override { _curQuestValue.Set(questValue); }
    int GetQuestCode(int partsNum) const override { return _partsShopData.At(partsNum).questCode; }
    int GetQuestValue(int partsNum) const override { return _partsShopData.At(partsNum).questValue; }

private:
    void StartQuest(int partsNum);
    void ReportProgress(int value);

    engine::OrderedMap<int, PartsShopData> _partsShopData;
    engine::Observable<int> _curPartsNumber{-1};
    engine::Observable<int> _curQuestValue{0};
};
