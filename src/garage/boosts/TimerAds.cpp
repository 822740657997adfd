/*
 * Times a boost and the wait until it can be used again. Nothing is counted down: two start times
 * are kept, and what remains is worked out from the wall clock. While the game's time stands
 * still, `Hold` moves both starts along. The starts are handed to listeners as text for saving,
 * and `GetDateTime` reads such text back.
 */
#include "garage/boosts/TimerAds.h"

#include <cstdio>
#include <limits>

#include "foundation/util/Timer.h"

using namespace engine;
using platform::DateTime;
using platform::LocalTime;

namespace {

constexpr LocalTime kLongAgo = std::chrono::local_days(std::chrono::year(2020) / 1 / 1);
constexpr int kNoon = 12;

float Remaining(float duration, LocalTime start, LocalTime now) {
    const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
    // Counts whole seconds and falls below zero once time is up: 600 with 90.7 elapsed gives 510.
    // An elapsed time beyond the range of `int` counts as its maximum.
    return duration - static_cast<float>(std::in_range<int>(elapsed) ? elapsed : std::numeric_limits<int>::max());
}

void PublishChange(const Signal<float>& signal, std::optional<float>& last, float remaining) {
    // An empty `last` differs from every number, so the first value counts as a change. The value
    // is stored even when the time scale is below 1, so a change made then is not announced later.
    if (std::exchange(last, remaining) != remaining && Time::Scale() >= 1.0f) signal.Raise(remaining);
}

/// The same in every language, so that a save can be read wherever it travels.
std::string DateText(LocalTime time) {
    const DateTime date = DateTime::From(time);
    // Hour 0 is written as 12 AM, 12 as 12 PM and 13 as 01 PM.
    const int hour = date.hour % kNoon == 0 ? kNoon : date.hour % kNoon;
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02} {}", date.year, date.month, date.day, hour, date.minute,
                       date.second, date.hour < kNoon ? "AM" : "PM");
}

std::optional<LocalTime> ParseDate(const std::string& text) {
    DateTime date;
    int length = 0;
    // `%n` is reached only if all six numbers were read, so a `length` of 0 means that the text
    // did not match. Otherwise it points at the half-day mark, if there is one.
    std::sscanf(text.c_str(), "%4d%*[-/. ]%2d%*[-/. ]%2d%*[. ]%2d%*[:.]%2d%*[:.]%2d %n", &date.year, &date.month,
                &date.day, &date.hour, &date.minute, &date.second, &length);
    if (length == 0) return std::nullopt;

    const std::string_view half = std::string_view(text).substr(length);
    // Without a mark the hour is taken as one of 24.
    if (half.empty()) return date.ToLocalTime();
    const bool isMorning = half == "AM" || half == "오전";
    const bool isAfternoon = half == "PM" || half == "오후";
    if (!(isMorning || isAfternoon) || date.hour < 0 || date.hour > kNoon) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    date.hour = date.hour % kNoon + (isAfternoon ? kNoon : 0);
    return date.ToLocalTime();
}

}  // namespace

void TimerAds::Init(float time, float reuseTime) {
    _remainTime = time;
    _reuseTime = reuseTime;
    // Forgetting the last values makes the `Publish` below treat both as changed.
    _lastRemaining = _lastReuseRemaining = std::nullopt;
    _publication = EveryFrame(*this, [this] { Publish(); });
    Publish();
}

void TimerAds::SetTimerUpdateObservable(const Stream<>& frames) {
    _updateObservable = frames;
    frames.Where([] { return Time::Scale() <= 0.0f; }).Connect(*this, &TimerAds::Hold);
}

void TimerAds::SetTimer(Timer& timer) {
    // The timer gets frames only while the boost exists, is not paused and has time left. In
    // between it keeps its progress.
    timer.SetTimerUpdateObservable(_updateObservable.Where([self = Handle(*this)] {
        return self && self->_isUpdate && self->_remainTime > 0.0f &&
               Remaining(self->_remainTime, self->_remainDateTime, platform::WallClock::Now()) > 0.0f;
    }));
}

void TimerAds::Dispose() {
    _publication.End();
}

void TimerAds::ResetTime() {
    // Both run from the same moment, so with a boost of 180 seconds and a reuse time of 600, 420
    // are left to wait when the boost ends.
    _remainDateTime = _reuseRemainDateTime = platform::WallClock::Now();
    SaveTime();
}

void TimerAds::SaveTime() {
    OnSaveTime.Raise(DateText(_remainDateTime));
    OnSaveReuseTime.Raise(DateText(_reuseRemainDateTime));
}

LocalTime TimerAds::GetDateTime(const std::string& time) {
    // Unreadable text gives a start far in the past, so that a boost of ordinary length counts as
    // over.
    return ParseDate(time).value_or(kLongAgo);
}

void TimerAds::Publish() {
    const LocalTime now = platform::WallClock::Now();
    PublishChange(OnUpdateTime, _lastRemaining, Remaining(_remainTime, _remainDateTime, now));
    PublishChange(OnUpdateReuseTime, _lastReuseRemaining, Remaining(_reuseTime, _reuseRemainDateTime, now));
}

void TimerAds::Hold() {
    // Scaled time stands at zero here, so real time is what has to be made up for.
    const float seconds = Time::Delta(Clock::Unscaled);
    // Rounded to the nearest, as cutting off would lose part of a millisecond in frame after
    // frame.
    const auto shift = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
    _remainDateTime += shift;
    _reuseRemainDateTime += shift;
    // Saving at intervals spares the listeners two new texts in every frame of a pause.
    if (_heldSeconds >= kHoldSaveSeconds) {
        _heldSeconds = 0.0f;
        SaveTime();
    } else {
        _heldSeconds += seconds;
    }
}
