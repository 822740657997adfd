#pragma once

#include "app/pacing/Diary.h"

namespace pacing {

/// One line of the verdict on a game.
struct Finding {
    enum class Result { Met, Missed, NotMeasured };

    std::string what;
    std::string aim;
    std::string measured;
    Result result = Result::Met;
};

/// A milestone whose window was still open when the game ended is not measured, rather than missed.
std::vector<Finding> Judge(const Diary& diary);

/// Markdown, with a column for each game.
std::string FindingsTable(const std::vector<Diary>& diaries);
/// The runs, what each habit did, and the error lines.
std::string Story(const Diary& diary);
/// As "12 min 5 s" or "3 h 20 min".
std::string Duration(int seconds);

}  // namespace pacing
