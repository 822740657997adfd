#pragma once

#include "progression/quests/QuestBase.h"

/// The main quest line: a fixed sequence of quests, of which one is current. After the last it is idle.
class QuestHandler : public QuestBase {
public:
    /// A quest has become current. Its progress, and any completion, have been announced already.
    engine::Signal<const QuestData&> OnUpdateQuest;
    engine::Signal<int> OnUpdateQuestValue;
    engine::Signal<int> OnSaveQuestNumber;

    QuestHandler();

    void Load(const std::string& fileName);
    /// Nothing is counted or announced after this.
    void Dispose();

    /// To resume, give the progress first and then the number, which starts the quest.
    void UpdateQuestNumber(int number) { _curQuestNumber.Set(number); }
    void UpdateQuestValue(int value) { _curQuestValue.Set(value); }
    void NextQuest();

    /// Of the current quest, whatever the arguments.
    bool IsCompleteQuest(int questType, int questNumber) const override;
    void AddQuestValue(int questType, int questValue) override;
    void SetQuestValue(int /*questType*/, int questValue) override { _curQuestValue.Set(questValue); }
    int GetQuestCode(int questNumber) const override { return _questDatas.At(questNumber).questCode; }
    int GetQuestValue(int questNumber) const override { return _questDatas.At(questNumber).questValue; }

private:
    void StartQuest(int number);
    void ReportProgress(int value);

    engine::Observable<int> _curQuestNumber{-1};
    engine::Observable<int> _curQuestValue{-1};
    engine::OrderedMap<int, QuestData> _questDatas;
};
