/*
 * Tells the local time and converts it to and from calendar fields and text. `Now` reads the
 * machine's clock until `Set` stores a start time and the current frame in the global
 * `ScriptedClock`; from then on the time follows from the frame count alone.
 */
#include "platform/WallClock.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace platform {

namespace {

namespace chrono = std::chrono;

struct ScriptedClock {
    std::optional<LocalTime> start;
    std::uint64_t startFrame = 0;
};

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

LocalTime MachineTime() {
    auto now = chrono::system_clock::now();
    std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the local offset in seconds east of UTC for this very moment, daylight saving
    // included: two hours east adds 7200.
    return LocalTime(chrono::floor<chrono::microseconds>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff));
}

}  // namespace

DateTime DateTime::From(LocalTime time) {
    // Rounds down, not towards zero, so the time of day is not negative before 1970 either: one
    // second before the epoch gives 1969-12-31 23:59:59.
    auto midnight = chrono::floor<chrono::days>(time);
    chrono::year_month_day date(midnight);
    chrono::hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

std::optional<LocalTime> DateTime::Parse(std::string_view text) {
    DateTime read;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &read.year, &read.month, &read.day, &read.hour,
                &read.minute, &read.second);
    // Writing the fields back and comparing catches what `sscanf` lets through: missing fields,
    // which keep their defaults, single digits and trailing text. "2024-5-01 10:00:00" comes back
    // with "05" and is refused.
    return read.Text() == text ? read.ToLocalTime() : std::nullopt;
}

std::optional<LocalTime> DateTime::ToLocalTime() const {
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return std::nullopt;
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return std::nullopt;
    auto date = chrono::year(year) / month / day;
    // Catches days that the month lacks, such as 30 February, which pass the range checks above.
    if (!date.ok()) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

std::string DateTime::Text() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

LocalTime WallClock::Now() {
    const auto& scripted = engine::Global<ScriptedClock>();
    if (!scripted.start) return MachineTime();
    using Frames = chrono::duration<std::int64_t, std::ratio<1, engine::Time::kFramesPerSecond>>;
    // Counted from the start each time, so rounding does not add up: at 60 frames a second, one
    // frame gives 16,666 microseconds and three give 50,000.
    return *scripted.start + chrono::floor<chrono::microseconds>(Frames(engine::Time::Frame() - scripted.startFrame));
}

void WallClock::Set(LocalTime now) {
    engine::Global<ScriptedClock>() = {now, engine::Time::Frame()};
}

}  // namespace platform
