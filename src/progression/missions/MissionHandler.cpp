/*
 * Tracks one current mission and one progress value for each quest type. A change of value goes
 * through `ReportProgress`, which announces completion and progress, while `NextMission` and
 * `UpdateCurMissionNumber` move a type along its numbered missions. `Load` must come first, since
 * the other methods look types up in the maps it fills.
 */
#include "progression/missions/MissionHandler.h"

#include <limits>

#include "foundation/data/GameDataManager.h"

void MissionHandler::Load(const std::string& fileName) {
    _questDataArr = GameDataManager::GetInstance()->GetRows<QuestData>(fileName);
    for (const QuestData& row : _questDataArr) {
        const int type = row.questType;
        _questDatas[row.missonNum] = row;
        _curMissionNumber.TryAdd(type, row.missonNum);
        // One listener for each type, however many rows share it.
        if (_missionValues.TryAdd(type, 0))
            _missionValues.At(type).Changes().Connect(*this, [this, type](int value) { ReportProgress(type, value); });
    }
}

void MissionHandler::Dispose() {
    EndQuestEvents();
    EndAll();
}

std::vector<int> MissionHandler::CurrentMissionIndexs() const {
    std::vector<int> types;
    for (const auto& [type, number] : _curMissionNumber) types.push_back(type);
    return types;
}

void MissionHandler::NextMission(int type) {
    const int current = _curMissionNumber.At(type);
    // The next mission is found by number alone, so a type's missions need consecutive numbers.
    // From 12 it goes to 13 with the value 0; if there is no 13 it stays at 12, marked
    // `kFinished`.
    const bool hasNext = _questDatas.Contains(current + 1);
    SetQuestValue(type, hasNext ? 0 : kFinished);
    UpdateCurMissionNumber(type, hasNext ? current + 1 : current);
}

void MissionHandler::UpdateCurMissionNumber(int type, int missionNum) {
    // A stored number can also be that of a mission which the table no longer has.
    if (!_questDatas.Contains(missionNum)) missionNum = FirstMissionOf(type);
    _curMissionNumber.At(type) = missionNum;
    // Until this point `ReportProgress` announces no completion, so a value restored earlier is
    // not judged against the wrong mission.
    _startedTypes.insert(type);

    const bool isFinished = _missionValues.At(type).Value() == kFinished;
    // The table has grown since.
    if (isFinished && _questDatas.Contains(missionNum + 1)) return NextMission(type);

    // Read before the event is added. Should adding it complete the mission, `ReportProgress`
    // announces that, and a later reading would announce it twice.
    const bool wasComplete = IsCompleteQuest(type, missionNum);
    if (isFinished) {
        EndQuestEvent(type);
    } else {
        AddQuestEvent(type, missionNum);
    }
    OnChangeCurrentMission.Raise(type, missionNum);
    // Comes after the change signal, so listeners know which mission is complete.
    if (wasComplete) OnCompleteMission.Raise(type);
}

void MissionHandler::UpdateMissionValue(int type, int value) {
    if (!_missionValues.Contains(type)) return engine::LogError("mission not found {}", type);
    SetQuestValue(type, value);
}

bool MissionHandler::IsCompleteQuest(int questType, int questNumber) const {
    return _missionValues.At(questType).Value() >= GetQuestValue(questNumber);
}

void MissionHandler::AddQuestValue(int questType, int questValue) {
    // A sum too large for an int stays at the limit instead of overflowing.
    SetQuestValue(questType, engine::SaturatingAdd(_missionValues.At(questType).Value(), questValue));
}

int MissionHandler::FirstMissionOf(int type) const {
    // Remains the result if no row has this type.
    int first = std::numeric_limits<int>::max();
    for (const auto& [number, row] : _questDatas)
        if (row.questType == type) first = std::min(first, number);
    return first;
}

void MissionHandler::ReportProgress(int type, int value) {
    if (_startedTypes.contains(type) && IsCompleteQuest(type, _curMissionNumber.At(type))) {
        // The event ends before completion is announced, so a listener that starts the next
        // mission does not have its new event ended here.
        EndQuestEvent(type);
        OnCompleteMission.Raise(type);
    }
    OnChangeMissionValue.Raise(type, value);
}
