#pragma once

#include <string>

#include "foundation/player/UserDataFormat.h"
#include "platform/analytics/Analytics.h"

namespace FunnelEvents {

// For `FirstLogEvent`.
inline constexpr const char* kLogin = "funnel_login";
inline constexpr const char* kPrologStart = "funnel_prolog_start";
inline constexpr const char* kPrologEnd = "funnel_prolog_end";
inline constexpr const char* kSelectChapter = "funnel_select_chapter";

inline std::string Tutorial(int step) {
    return "funnel_tutorial_" + std::to_string(step);
}

/// Logged every time.
inline std::string MainQuest(int number) {
    return "funnel_main_quest_" + std::to_string(number);
}

}  // namespace FunnelEvents

/// Sends analytics events.
class FirebaseManager {
public:
    /// Once for each installation; a preference named after the event remembers it.
    static void FirstLogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const platform::EventValues& p = {});

    /// Of the first-time events that this run has asked for, whether each has been logged.
    static UserDataFormat<bool>& IsFirsts();
};
