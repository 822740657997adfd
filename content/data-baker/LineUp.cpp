/*
 * Reads line-ups and their waves from JSON and refuses those that break the limits set in the
 * structs. The flight names have to be read first, since a wave names its flight but stores the
 * number. Errors in a wave or line-up pass through ReadLineUps, which puts the line-up's name in
 * front.
 */
#include "LineUp.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

Wave ReadWave(const Json& source, const FlightNames& flights) {
    RequireKnownKeys(source, {"at", "enemies", "every", "flight", "formation"});
    const auto flight = flights.find(source.at("flight"));
    if (flight == flights.end()) throw std::invalid_argument("no flight is named " + source["flight"].dump());

    // The values go by position, so they must follow the order of the fields in Wave.
    Wave wave{source.at("at"), source.at("enemies"), source.at("every"), flight->second};
    wave.formation = source.value("formation", wave.formation);
    // Gaps take places too: "a.b" uses three of the nine.
    if (wave.enemies.size() > Wave::kMostEnemies)
        throw std::invalid_argument(fmt::format("a wave has at most {} places", Wave::kMostEnemies));
    return wave;
}

LineUp ReadLineUp(const Json& source, const FlightNames& flights) {
    RequireKnownKeys(source, {"name", "from", "until", "waves"});
    LineUp lineUp;
    lineUp.name = source.at("name");
    lineUp.from = source.value("from", lineUp.from);
    lineUp.until = source.value("until", lineUp.until);
    for (const Json& wave : source.at("waves")) lineUp.waves.push_back(ReadWave(wave, flights));

    if (lineUp.waves.empty() || lineUp.waves.size() > LineUp::kMostWaves)
        throw std::invalid_argument(fmt::format("it needs 1 to {} waves", LineUp::kMostWaves));
    // Waves may share a time: 0, 5, 5 passes, while 5, 0 does not.
    if (!std::ranges::is_sorted(lineUp.waves, {}, &Wave::at))
        throw std::invalid_argument("its waves must be in the order of their times");
    return lineUp;
}

}  // namespace

FlightNames ReadFlightNames(const Json& movementGroups) {
    FlightNames names;
    for (const Json& group : movementGroups.at("Array")) names[group.at("Name")] = group.at("Index");
    return names;
}

std::vector<LineUp> ReadLineUps(const Json& source, const FlightNames& flights) {
    std::vector<LineUp> lineUps;
    for (const Json& lineUp : source) {
        try {
            lineUps.push_back(ReadLineUp(lineUp, flights));
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("line-up \"{}\": {}", lineUp.value("name", ""), error.what()));
        }
    }
    return lineUps;
}
