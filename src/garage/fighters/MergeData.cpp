/*
 * Rejects grade and level tables with gaps before fighters are built from them. Both checks read
 * the rows through GameTables and throw at the first fault found.
 */
#include "garage/fighters/MergeData.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "foundation/data/GameTables.h"
#include "foundation/records/GameLimits.h"

namespace MergeTables {

void CheckGrades(const GameTables& tables) {
    std::set<std::pair<int, int>> grades;
    for (const MergeTypeData& row : tables.GetRows<MergeTypeData>(kGradesFile))
        if (!grades.emplace(row.Type, row.Index).second)
            GameTables::ThrowUnusable(kGradesFile, fmt::format("two rows have the grade {}", row.Index));
    // Repeated grades are refused in every group, but only the board's group has to be complete.
    for (int grade = 0; grade < kMergeGradeCount; ++grade)
        if (!grades.contains({kBoardGroup, grade}))
            GameTables::ThrowUnusable(kGradesFile, fmt::format("grade {} has no row", grade));
}

void CheckLevels(const GameTables& tables) {
    std::map<int, std::map<int, float>> health;
    for (const MergeAirplaneData& row : tables.GetRows<MergeAirplaneData>(kLevelsFile))
        health[row.type][row.index] = row.hp;
    for (int grade = 0; grade < kMergeGradeCount; ++grade) {
        const std::map<int, float>& levels = health[grade];
        // An empty table still gets one pass, so a grade without rows fails at level 0. Levels 0,
        // 1 and 3 make a size of 3, and the search for level 2 throws.
        for (int level = 0; levels.empty() || level < std::ssize(levels); ++level) {
            const auto row = levels.find(level);
            if (row == levels.end() || row->second <= 0.0f)
                GameTables::ThrowUnusable(kLevelsFile, fmt::format("grade {} has no health at level {}", grade, level));
        }
    }
}

}  // namespace MergeTables
