#pragma once

// The saved data have a key for each of these, so they are known below the rules that they belong to.

inline constexpr int kMergeGradeCount = 10;
inline constexpr int kChapterCount = 3;
/// Damage, attack speed and health.
inline constexpr int kAirplanePropertyCount = 3;
