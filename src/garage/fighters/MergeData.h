#pragma once

#include <string>

#include "engine/data/Record.h"
#include "foundation/records/CostData.h"

/// A grade at one research level: a row of "MergeData.json".
struct MergeAirplaneData {
    /// The research level, from 0.
    int index = 0;
    /// The grade.
    int type = 0;
    /// Of each bullet.
    float damage = 0.0f;
    /// The seconds between two volleys.
    float attackSpeed = 0.0f;
    float hp = 0.0f;
    /// The price of the step from this level to the next.
    CostType costType = CostType::Gold;
    int cost = 0;

    ENGINE_RECORD(index, type, damage, attackSpeed, hp, costType, cost)
};

/// A grade: a row of "MergeTypeData.json". Its template is "Merge" followed by the row's position.
struct MergeTypeData {
    /// The group of templates. The board only uses group 0.
    int Type = 0;
    /// The grade.
    int Index = 0;
    int BulletIndex = 0;
    std::string Name;

    ENGINE_RECORD(Type, Index, BulletIndex, Name)
};

class GameTables;

namespace MergeTables {

inline const std::string kLevelsFile = "MergeData.json";
inline const std::string kGradesFile = "MergeTypeData.json";
/// The templates of the merge board's fighters are the grades of this group.
inline constexpr int kBoardGroup = 0;

// Each throws when its file is not one that the fighters could be built from: a grade missing or
// given twice, or a level without health. Found only later, a gap would swallow the two fighters
// that merge into it.
void CheckGrades(const GameTables& tables);
void CheckLevels(const GameTables& tables);

}  // namespace MergeTables
