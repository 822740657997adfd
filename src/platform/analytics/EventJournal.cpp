/*
 * Keeps the names of recent events in memory and, when there is a home, appends each event as JSON
 * to a file there. Both live in one global `Journal`, which `Record` fills and `Names` exposes.
 */
#include "platform/analytics/EventJournal.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/RotatingFile.h"
#include "platform/Settings.h"
#include "platform/WallClock.h"

namespace platform::EventJournal {

namespace {

constexpr std::size_t kMostNames = 10000;

struct Journal {
    std::deque<std::string> names;
    std::optional<RotatingFile> file;
};

std::string LineOf(std::string_view service, const std::string& name, const EventValues& values) {
    engine::Json line;
    line["time"] = DateTime::From(WallClock::Now()).Text();
    line["service"] = std::string(service);
    line["name"] = name;
    line["values"] = engine::Json::Object(values.begin(), values.end());
    return line.Dump();
}

}  // namespace

void Record(std::string_view service, const std::string& name, const EventValues& values) {
    auto& journal = engine::Global<Journal>();
    // The 10,001st event pushes out the first, so a long run does not grow without bound.
    if (journal.names.size() == kMostNames) journal.names.pop_front();
    journal.names.push_back(name);

    const std::filesystem::path& home = CurrentSettings().home;
    // The name is already kept by now, so `Names` works without a home.
    if (home.empty()) return;
    try {
        // Opened at the first event that has a home, and kept from then on, even if the home
        // changes. If opening throws, `file` stays empty and the next event tries again.
        if (!journal.file) journal.file.emplace(home / "events.jsonl");
        journal.file->WriteLine(LineOf(service, name, values));
    } catch (const engine::Error& error) {
        engine::LogError("Cannot record the event {}: {}", name, error.what());
    }
}

const std::deque<std::string>& Names() {
    return engine::Global<Journal>().names;
}

}  // namespace platform::EventJournal
