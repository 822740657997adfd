#pragma once

#include <limits>
#include <map>

#include "Source.h"

/// Enemies that arrive one after another and fly one pattern.
struct Wave {
    static constexpr std::size_t kMostEnemies = 9;
    static constexpr char kGap = '.';

    /// Seconds after the stage's start.
    double at = 0.0;
    /// A role for each, which a chapter casts.
    std::string enemies;
    /// Seconds between two of them.
    double every = 0.0;
    int flight = 0;
    int formation = -1;
};

/// What one stage sends, in whichever chapter.
struct LineUp {
    static constexpr std::size_t kMostWaves = 6;

    std::string name;
    /// The first and the last stage that may use it.
    int from = 0;
    int until = std::numeric_limits<int>::max();
    std::vector<Wave> waves;
};

/// The numbers of the movement patterns, by name.
using FlightNames = std::map<std::string, int>;

FlightNames ReadFlightNames(const Json& movementGroups);

/// Throws `std::invalid_argument`, naming the line-up, on one that the game could not play.
std::vector<LineUp> ReadLineUps(const Json& source, const FlightNames& flights);
