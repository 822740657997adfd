/*
 * Sends analytics events, and holds back a first-time event once a stored preference says that it
 * has gone out.
 */
#include "services/analytics/FirebaseManager.h"

#include "platform/Preferences.h"

namespace {

/// The flags never travel in a cloud save.
constexpr int kNoIndex = -1;

struct LoggedEvents {
    UserDataFormat<bool> flags;
};

}  // namespace

UserDataFormat<bool>& FirebaseManager::IsFirsts() {
    return engine::Global<LoggedEvents>().flags;
}

void FirebaseManager::FirstLogEvent(const std::string& eventName) {
    IsFirsts().NewUserData(eventName, kNoIndex, platform::Preferences::GetInt(eventName) != 0);
    if (IsFirsts().GetValue(eventName)) return;
    IsFirsts().SetValue(eventName, true);
    // Stored and flushed before the event is sent: a run that ends in between loses the event
    // rather than sending it again.
    platform::Preferences::SetInt(eventName, 1);
    platform::Preferences::Flush();
    LogEvent(eventName);
}

void FirebaseManager::LogEvent(const std::string& eventName, const platform::EventValues& p) {
    platform::Analytics().LogEvent(eventName, p);
}
