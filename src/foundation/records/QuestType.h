#pragma once

/// What a quest counts. The tables and the saved data hold these numbers; any other counts nothing.
namespace QuestType {

// These two follow a value. All the others count from the quest's start.
inline constexpr int kPlayerLevel = 0;
inline constexpr int kBestStage = 5;

inline constexpr int kSpendGold = 1;
inline constexpr int kGainGold = 2;
inline constexpr int kDestroyEnemies = 3;
inline constexpr int kBeatBosses = 4;
inline constexpr int kReturn = 10;
inline constexpr int kGainRebirthPoints = 11;
inline constexpr int kSpendRebirthPoints = 12;
inline constexpr int kSpendJewels = 13;
inline constexpr int kGainJewels = 14;
/// The code is the grade of the merged pair.
inline constexpr int kMerge = 15;
/// Every fighter that is put on the board, merged and restored ones too.
inline constexpr int kCreateFighters = 17;
inline constexpr int kWatchAdverts = 18;
inline constexpr int kResearchDamage = 20;
inline constexpr int kResearchAttackSpeed = 21;
inline constexpr int kResearchHealth = 22;
/// The code is the grade.
inline constexpr int kResearchFighters = 23;
/// The code is the animal.
inline constexpr int kLevelUpCrew = 29;
inline constexpr int kSeatCrew = 30;
inline constexpr int kPlaceFurniture = 31;
inline constexpr int kCombine = 33;
inline constexpr int kGetParts = 34;

constexpr bool IsResearch(int questType) {
    return questType >= kResearchDamage && questType <= kResearchFighters;
}

/// Their texts may hold a "%s", which nothing fills in.
inline constexpr int kWithNameSlot[] = {7, 8};

}  // namespace QuestType
