/*
 * Loads a list of scores from a JSON file, and rewrites the whole file whenever `Submit` changes
 * the list. The order is kept by inserting at the right place; nothing sorts the entries, so the
 * file's own order is relied on.
 */
#include "platform/gameservices/Leaderboard.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace platform {

namespace {

/// Eight places, each with a name that may be as long as a profile can hold (64 KB).
constexpr std::size_t kMostScoresBytes = engine::kMegabyte;

Leaderboard::Entry ReadEntry(const engine::Json& json) {
    Leaderboard::Entry entry{json.At("player").AsString(), 0, json.At("date").AsString()};
    // By way of its digits, since a score may be larger than an int.
    std::string digits = json.At("score").Dump();
    // Stops at the first character that is not part of a whole number, and leaves the score at 0
    // when there is none or it does not fit.
    std::from_chars(digits.data(), digits.data() + digits.size(), entry.score);
    return entry;
}

}  // namespace

Leaderboard::Leaderboard(std::filesystem::path file) : _file(std::move(file)) {
    try {
        engine::Json entries = engine::Json::Parse(engine::ReadFile(_file, kMostScoresBytes).value_or("[]"));
        for (const engine::Json& entry : entries.AsArray()) _entries.push_back(ReadEntry(entry));
    } catch (const engine::JsonError& error) {
        engine::LogWarning("{}: {}", _file.string(), error.what());
    }
}

bool Leaderboard::Submit(Entry entry) {
    auto isSame = [&entry](const Entry& other) { return other.player == entry.player && other.score == entry.score; };
    // The first lower score, so a tie goes below the older entry: with 9, 7 and 5 on the board,
    // another player's 7 goes in at index 2.
    auto place = std::ranges::find_if(_entries, [&entry](const Entry& other) { return other.score < entry.score; });
    // True here means that there was nothing to save: the same player has this very score, or
    // eight entries are at least as good.
    if (std::ranges::any_of(_entries, isSame) || std::size_t(place - _entries.begin()) >= kPlaces) return true;

    _entries.insert(place, std::move(entry));
    // Drops the ninth entry that the insertion may have made.
    _entries.resize(std::min(_entries.size(), kPlaces));
    return Save();
}

bool Leaderboard::Save() const {
    engine::Json::Array entries;
    for (const Entry& entry : _entries)
        entries.push_back(engine::Json::Object{{"player", entry.player}, {"score", entry.score}, {"date", entry.date}});
    return engine::WriteFileAtomically(_file, engine::Json(entries).Dump(engine::Json::Layout::Indented));
}

}  // namespace platform
