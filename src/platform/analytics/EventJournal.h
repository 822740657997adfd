#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/analytics/Analytics.h"

/// Stands in for the analytics and attribution services: each event is a line of "events.jsonl"
/// under the home, when there is one. Nothing leaves the machine.
namespace platform::EventJournal {

void Record(std::string_view service, const std::string& name, const EventValues& values);
/// The names of this run's latest events, oldest first.
const std::deque<std::string>& Names();

}  // namespace platform::EventJournal
