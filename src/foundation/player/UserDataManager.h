#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/data/Record.h"

class GameTables;

/// A row of "UserLevelupData.json". Levels give no reward, whatever the row says.
struct UserLevelupData {
    int Level = 0;
    /// What it takes to reach the next level.
    int NeedExp = 0;
    int RewardType = 0;
    int RewardCode = 0;
    int RewardCount = 0;

    ENGINE_RECORD(Level, NeedExp, RewardType, RewardCode, RewardCount)
};

/// Turns the player's experience into levels.
class UserDataManager : public engine::Lifetime {
public:
    /// The experience inside the current level, and what that level needs.
    engine::Signal<int, int> OnUpdateExp;

    /// The highest level of the table that was loaded last; 0 before that.
    static int UserMaxLevel();

    static constexpr const char* kLevelsFile = "UserLevelupData.json";

    /// Throws `engine::Error`, and keeps the table it had, when the file is unusable or empty.
    void LoadGameLevelupData();
    /// The levels, as `LoadGameLevelupData` takes them. Throws `engine::Error` when the file is unusable
    /// or empty.
    static engine::OrderedMap<int, UserLevelupData> ReadLevels(const GameTables& tables);
    /// Meant to be subscribed to the experience, which it also sets.
    void UpdateExp(int nowExp);

private:
    engine::OrderedMap<int, UserLevelupData> _levelupDatas;
};
