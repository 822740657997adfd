#pragma once

#include <set>

#include "foundation/player/UserKeys.h"
#include "progression/quests/QuestBase.h"

/// The missions: for each quest type of the table one is current, and all of them count at once.
/// A type's missions have consecutive numbers, with a gap before the next type's.
class MissionHandler : public QuestBase {
public:
    using Progress = engine::OrderedMap<int, engine::Observable<int>>;

    /// The progress of a type whose last mission has been claimed. It is saved like any other.
    static constexpr int kFinished = UserKeys::kMissionFinished;

    // Each carries the type first.
    engine::Signal<int> OnCompleteMission;
    engine::Signal<int, int> OnChangeCurrentMission;
    engine::Signal<int, int> OnChangeMissionValue;

    void Load(const std::string& fileName);
    /// Nothing is counted or announced after this.
    void Dispose();

    /// The rows by number.
    const engine::OrderedMap<int, QuestData>& MissionDatas() const { return _questDatas; }
    int CurrentMissionCount() const { return static_cast<int>(_curMissionNumber.size()); }
    /// The types, in the table's order. The cloud save depends on that order.
    std::vector<int> CurrentMissionIndexs() const;
    /// By type.
    const Progress& MissionValues() const { return _missionValues; }

    /// The type's mission has been claimed.
    void NextMission(int type);
    /// To resume, give the progress first and then the number, which starts the mission. -1 is the type's first.
    void UpdateCurMissionNumber(int type, int missionNum);
    void UpdateMissionValue(int type, int value);

    bool IsCompleteQuest(int questType, int questNumber) const override;
    void AddQuestValue(int questType, int questValue) override;
    void SetQuestValue(int questType, int questValue) override { _missionValues.At(questType).Set(questValue); }
    int GetQuestCode(int questNumber) const override { return _questDatas.At(questNumber).questCode; }
    int GetQuestValue(int questNumber) const override { return _questDatas.At(questNumber).questValue; }

private:
    int FirstMissionOf(int type) const;
    void ReportProgress(int type, int value);

    Progress _missionValues;
    engine::OrderedMap<int, int> _curMissionNumber;
    engine::OrderedMap<int, QuestData> _questDatas;
    /// Until a type has been given its number, its progress cannot be measured against any target.
    std::set<int> _startedTypes;
};
