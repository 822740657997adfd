#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/records/QuestType.h"
#include "foundation/records/RewardData.h"

/// A goal and its reward: a row of "QuestData.json" or "MissionData.json".
struct QuestData {
    int missonNum = 0;
    /// A `QuestType`.
    int questType = 0;
    /// Narrows down what is counted; -1 is anything.
    int questCode = -1;
    /// The target.
    int questValue = 0;
    RewardType rewardType = RewardType::Gold;
    int rewardCode = -1;
    int rewardValue = 0;
    int levelCondition = 0;
    int previousQuest = 0;
    /// Every "%d" stands for the target.
    std::string missionSubject;
    std::string missionDescription;

    std::string ConvertMissionSubject() const;
    RewardData GetReward() const { return {rewardType, rewardCode, rewardValue}; }

    ENGINE_RECORD(missonNum, questType, questCode, questValue, rewardType, rewardCode, rewardValue, levelCondition,
                  previousQuest, missionSubject, missionDescription)
};
