#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

// The records of the three movement files. docs/stages.md tells how their numbers map to the screen.

namespace Tovren::Movement {

inline constexpr const char* kStepsFile = "MovementData.json";
inline constexpr const char* kGroupsFile = "MovementGroupData.json";
inline constexpr const char* kStartsFile = "MovementStartData.json";

/// Half the area that start positions are fractions of.
inline constexpr int kPlayAreaWidth = 360;
inline constexpr int kPlayAreaHeight = 640;

/// Stored as a vector, of which only `z` has a meaning.
struct MovementAngle {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    ENGINE_RECORD(x, y, z)
};

/// One step of "MovementData.json".
struct MovementData {
    int MovementIndex = 0;
    /// The step's class; see `MovementType`.
    std::string Type;
    /// The heading of a move, or the amount of a turn, in degrees.
    MovementAngle Angle;
    /// Counts only for the first step of a group that has no start record.
    engine::Vec2 StartPosition{0.0f};
    /// Added to the speed once a frame.
    float Acceleration = 0.0f;
    /// Units for each sixtieth of a second.
    float Speed = 0.0f;
    /// Seconds. A move with a negative one never ends.
    float LifeTime = 0.0f;

    ENGINE_RECORD(MovementIndex, Type, Angle, StartPosition, Acceleration, Speed, LifeTime)
};

struct MovementOrderData {
    /// Neighbours with the same order start together, as a batch.
    int Order = 0;
    int MovementIndex = 0;

    ENGINE_RECORD(Order, MovementIndex)
};

/// One pattern of "MovementGroupData.json".
struct MovementGroupData {
    std::string Name;
    int Index = 0;
    /// The orders of the first and the last batch of the section that repeats.
    int LoopStart = 0;
    int LoopEnd = 0;
    /// Passes through that section; 0 counts as 1.
    int LoopCount = 0;
    std::vector<MovementOrderData> MovementIndexs;

    ENGINE_RECORD(Name, Index, LoopStart, LoopEnd, LoopCount, MovementIndexs)
};

/// One formation of "MovementStartData.json": where number 0 starts, and how far on each next one.
struct MovementGroupStartData {
    int Index = 0;
    float StartX = 0.0f;
    float StartY = 0.0f;
    float IncreaseXValue = 0.0f;
    float IncreaseYValue = 0.0f;

    ENGINE_RECORD(Index, StartX, StartY, IncreaseXValue, IncreaseYValue)
};

}  // namespace Tovren::Movement
