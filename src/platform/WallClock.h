#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A moment as the clock on the wall shows it, counted from 1970-01-01 00:00 local time.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// A `LocalTime` taken apart, to the second.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime From(LocalTime time);
    /// Reads "YYYY-MM-DD HH:MM:SS".
    static std::optional<LocalTime> Parse(std::string_view text);

    /// Nothing when there is no such date or time of day in the years 1 to 9999.
    std::optional<LocalTime> ToLocalTime() const;
    /// As "YYYY-MM-DD HH:MM:SS".
    std::string Text() const;
};

namespace WallClock {

LocalTime Now();
/// Replaces the machine's clock with one that shows `now` and then runs with the frames.
void Set(LocalTime now);

}  // namespace WallClock

}  // namespace platform
