/*
 * Steps through the loaded quests, with the current number and its progress in two observables
 * whose changes run StartQuest and ReportProgress; Load has to come before the first number, since
 * StartQuest looks up its row.
 */
#include "progression/quests/QuestHandler.h"

#include "foundation/data/GameDataManager.h"

QuestHandler::QuestHandler() {
    _curQuestNumber.Changes().Connect(*this, &QuestHandler::StartQuest);
    _curQuestValue.Changes().Connect(*this, &QuestHandler::ReportProgress);
}

void QuestHandler::Load(const std::string& fileName) {
    _questDataArr = GameDataManager::GetInstance()->GetRows<QuestData>(fileName);
    for (const QuestData& row : _questDataArr) _questDatas[row.missonNum] = row;
}

void QuestHandler::Dispose() {
    EndQuestEvents();
    EndAll();
}

void QuestHandler::NextQuest() {
    // Reset before the number moves, because StartQuest tests the new quest against the progress
    // at once and the old value could complete it.
    _curQuestValue.Set(0);
    _curQuestNumber.Set(_curQuestNumber.Value() + 1);
    OnSaveQuestNumber.Raise(_curQuestNumber.Value());
}

bool QuestHandler::IsCompleteQuest(int /*questType*/, int /*questNumber*/) const {
    return _curQuestValue.Value() >= GetQuestValue(_curQuestNumber.Value());
}

void QuestHandler::AddQuestValue(int /*questType*/, int questValue) {
    _curQuestValue.Set(engine::SaturatingAdd(_curQuestValue.Value(), questValue));
}

void QuestHandler::StartQuest(int number) {
    EndQuestEvents();
    const QuestData* row = _questDatas.Find(number);
    if (!row) return engine::LogError("quest data not found : {}", number);

    AddQuestEvent(row->questType, number);
    // Announces the value even if it is unchanged, so a resumed quest whose goal is already met
    // still raises OnCompleteQuest.
    _curQuestValue.Announce(_curQuestValue.Value());
    OnUpdateQuest.Raise(*row);
}

void QuestHandler::ReportProgress(int value) {
    const QuestData* row = _questDatas.Find(_curQuestNumber.Value());
    if (!row) return;
    if (IsCompleteQuest(row->questType, row->missonNum)) OnCompleteQuest.Raise();
    OnUpdateQuestValue.Raise(value);
}
