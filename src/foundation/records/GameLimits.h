#pragma once

// The saved data have a key for each of these, so they are known below the rules that they belong to.

inline constexpr int kMergeGradeCount = 10;
inline constexpr int kChapterCount = 3;
/// Damage, attack speed and health.
inline constexpr int kAirplanePropertyCount = 3;

/// The stage, counted from 0, from which the player may return. The stage warp leads straight to it.
inline constexpr int kFirstReturnStage = 29;
