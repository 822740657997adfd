#pragma once

#include <filesystem>

#include "engine/Core.h"

namespace pacing {

/// How things stood at one moment. Stages and chapters count from 1, as the player sees them.
struct Sample {
    int second = 0;
    int chapter = 0;
    int stage = 0;
    int stagesLost = 0;
    int level = 0;
    int quest = 0;
    int parts = 0;
    int topGrade = 0;
    int gold = 0;
    int rebirthPoints = 0;
    int jewels = 0;
    /// As researched: of a shot of the ship, and of the best fighter.
    float shipDamage = 0.0f;
    float fighterDamage = 0.0f;

    ENGINE_RECORD(second, chapter, stage, stagesLost, level, quest, parts, topGrade, gold, rebirthPoints, jewels,
                  shipDamage, fighterDamage)
};

/// From a launch to a return.
struct Run {
    int chapter = 0;
    int startSecond = 0;
    int furthestStage = 0;

    ENGINE_RECORD(chapter, startSecond, furthestStage)
};

struct Tally {
    std::string habit;
    int times = 0;

    ENGINE_RECORD(habit, times)
};

/// What was measured of one autoplayed game. It is kept in the game's home, so that both can be resumed.
struct Diary {
    static constexpr int kNever = -1;

    int seed = 0;
    int seconds = 0;
    float processorSeconds = 0.0f;
    /// When each of `Milestones()` was reached.
    std::vector<int> reachedAt;
    int stagesLost = 0;
    int stagesLostInTutorial = 0;
    /// With nothing bought, claimed or merged, in the first two hours.
    int longestLull = 0;
    /// Of one attempt, and which stage that was.
    int longestStageSeconds = 0;
    int longestStage = 0;
    int highestBalance = 0;
    std::vector<Run> runs;
    std::vector<Tally> acts;
    std::vector<std::string> errors;
    /// One a minute.
    std::vector<Sample> samples;

    /// A new one when the home has none.
    static Diary Load(const std::filesystem::path& home);
    void Save(const std::filesystem::path& home) const;

    ENGINE_RECORD(seed, seconds, processorSeconds, reachedAt, stagesLost, stagesLostInTutorial, longestLull,
                  longestStageSeconds, longestStage, highestBalance, runs, acts, errors, samples)
};

/// Something that a player should reach between two moments of play.
struct Milestone {
    std::string name;
    int earliest = 0;
    int latest = 0;
    bool (*isReached)() = nullptr;
};

inline constexpr int kLastStage = 500;
inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;

/// In the order in which they are meant to fall.
const std::vector<Milestone>& Milestones();

}  // namespace pacing
