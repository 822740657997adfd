/*
 * Turns the shared line-ups and the numbered chapter files into one stage table per chapter and
 * three tables common to them all. BakeChapter first writes the chapter's line-ups as wave rows,
 * then goes through the stages, asking one Rotation for a line-up and another for a boss and
 * evaluating the curves. SharedTables lives across the chapters, so the row numbers and group
 * codes it gives out, and which boss fight counts as the first, depend on the order of the calls.
 * Its tables are moved out only after the last chapter.
 */
#include "Chapters.h"

#include <fmt/format.h>

#include <algorithm>

#include "Curve.h"
#include "LineUp.h"
#include "Rotation.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSharedLineUps = "line-ups.json";
constexpr int kNone = -1;
/// A stage's code, which is also the index of a rematch fought there, is this × (chapter + 1) + stage.
constexpr int kCodesPerChapter = 10000;

/// Who plays a role of the line-ups in one chapter, and from which stage on.
struct Actor {
    int kind;
    int from;
};
using Cast = std::map<char, Actor>;

Cast ReadCast(const Json& source) {
    Cast cast;
    for (const auto& [role, actor] : source.items()) {
        RequireKnownKeys(actor, {"kind", "from"});
        // The first character of the key is the role. An empty key makes at(0) throw, and a later
        // key with the same first character replaces the earlier actor.
        cast[role.at(0)] = {actor.at("kind"), actor.at("from")};
    }
    return cast;
}

/// A line-up waits for the last of its enemies to be brought in.
Rotation::Span OpenStages(const LineUp& lineUp, const Cast& cast) {
    Rotation::Span span{lineUp.from, lineUp.until};
    for (const Wave& wave : lineUp.waves) {
        for (char role : wave.enemies) {
            if (role == Wave::kGap) continue;
            if (!cast.contains(role))
                throw std::invalid_argument(fmt::format("nobody plays '{}' in \"{}\"", role, lineUp.name));
            // A line-up from stage 5 whose roles are played from stages 3 and 12 opens at 12. If
            // that lies beyond `until`, the span is empty and the line-up is not chosen in this
            // chapter.
            span.from = std::max(span.from, cast.at(role).from);
        }
    }
    return span;
}

/// The tables that all chapters add their rows to.
class SharedTables {
public:
    /// Gives the row of "EnemyPatternGroup.json".
    int AddWaves(const LineUp& lineUp, const Cast& cast) {
        // The table is a set of parallel columns, so the present length of one of them is the
        // number of the new row.
        const int row = static_cast<int>(waves["EnemyPatternGroupCode"].size());
        waves["EnemyPatternGroupCode"].push_back(row);
        // Unused slots are filled as well, because the columns must stay equally long. They get
        // group -1 and the values of a default Wave: times 0, flight 0 and formation -1.
        for (std::size_t slot = 0; slot < LineUp::kMostWaves; ++slot) {
            const bool isUsed = slot < lineUp.waves.size();
            const Wave wave = isUsed ? lineUp.waves[slot] : Wave{};
            auto put = [&](const char* column, const Json& value) {
                waves[column + std::to_string(slot)].push_back(value);
            };
            put("EnemyGroup", isUsed ? GroupCode(wave.enemies, cast) : kNone);
            put("IntervalTime", wave.every);
            put("MovePattern", wave.flight);
            put("LocationPattern", wave.formation);
            put("SpawnTime", wave.at);
        }
        return row;
    }

    /// The first fight is the row that the collection book lists; each rematch has a row of its own.
    int AddBossFight(Json boss, int chapter, int stageCode, double factor) {
        // Looks through the rows of all chapters so far, so a boss first met in an earlier chapter
        // is a rematch here.
        const bool isRematch =
            std::ranges::any_of(bosses, [&](const Json& row) { return row["Index"] == boss.at("Index"); });
        if (isRematch) boss["Index"] = stageCode;
        boss["stageCategories"] = isRematch ? kNone : chapter;
        // The source gives health as a percentage of the stage's factor: 250 at factor 40 makes
        // 100. Going through a plain Curve rounds it to a whole number and refuses one that is too
        // large.
        boss["BossHp"] = Curve(boss.at("BossHp").get<double>() * factor / 100.0).At(0);
        boss.erase("from");
        boss.erase("note");
        bosses.push_back(boss);
        return boss.at("Index");
    }

    // One object of columns, unlike the two lists of rows below, so Table keeps it as it is and
    // wraps only those.
    Json waves;
    Json groups = Json::array();
    Json bosses = Json::array();

private:
    int GroupCode(const std::string& roles, const Cast& cast) {
        // Places that are gaps or lie beyond the end of `roles` stay at -1. With a as kind 4 and b
        // as kind 7, "a.b" becomes 4, -1, 7 and six more -1.
        std::vector<int> kinds(Wave::kMostEnemies, kNone);
        for (std::size_t i = 0; i < roles.size(); ++i)
            if (roles[i] != Wave::kGap) kinds[i] = cast.at(roles[i]).kind;

        // The key is the kinds and not the roles, so different casts share a group when it comes
        // out the same. A new group takes the current count as its code, which is also its place
        // in `groups`.
        const auto [entry, isNew] = _groupCodes.try_emplace(kinds, groups.size());
        if (isNew) {
            Json& group = groups.emplace_back(Json::object({{"GroupCode", entry->second}}));
            for (std::size_t i = 0; i < kinds.size(); ++i) group[fmt::format("Enemy{}", i)] = kinds[i];
        }
        return entry->second;
    }

    std::map<std::vector<int>, int> _groupCodes;
};

Json BakeChapter(int chapter, const Json& source, const std::vector<LineUp>& lineUps, SharedTables& tables) {
    RequireKnownKeys(source, {"stages", "factor", "experience", "cast", "bossEvery", "bosses", "lineUps"});
    const Curve factor(source.at("factor"));
    const Curve experience(source.at("experience"));
    const Cast cast = ReadCast(source.at("cast"));
    const int bossEvery = source.at("bossEvery");
    // The remainder below cannot be taken with 0.
    if (bossEvery < 1) throw std::invalid_argument("\"bossEvery\" must be 1 or more");

    Rotation lineUpTurns("line-up", chapter);
    std::vector<int> rows;
    for (const LineUp& lineUp : lineUps) {
        lineUpTurns.Add(OpenStages(lineUp, cast));
        // Both lists grow in step, so the place that Next returns is also the index into `rows`.
        // Shared line-ups get new rows in each chapter, as its cast may fill them with other
        // enemies.
        rows.push_back(tables.AddWaves(lineUp, cast));
    }
    Rotation bossTurns("boss", chapter);
    const Json& bosses = source.at("bosses");
    for (const Json& boss : bosses) bossTurns.Add({.from = boss.at("from")});

    Json stages;
    for (int stage = 0; stage < source.at("stages"); ++stage) {
        const int code = kCodesPerChapter * (chapter + 1) + stage;
        // Stages count from 0, so a "bossEvery" of 5 puts bosses at stages 4, 9 and 14.
        const bool hasBoss = (stage + 1) % bossEvery == 0;
        stages["StageCode"].push_back(code);
        stages["StageEnemyPattern"].push_back(rows[lineUpTurns.Next(stage)]);
        stages["StageBoss"].push_back(
            hasBoss ? tables.AddBossFight(bosses[bossTurns.Next(stage)], chapter, code, factor.At(stage)) : kNone);
        stages["StageFactor"].push_back(factor.At(stage));
        stages["StageExp"].push_back(experience.At(stage));
    }
    return stages;
}

}  // namespace

std::vector<Table> BakeChapters(const fs::path& folder, const fs::path& flights) {
    const FlightNames flightNames = Interpret(flights, ReadFlightNames);
    const auto sharedLineUps =
        Interpret(folder / kSharedLineUps, [&](const Json& source) { return ReadLineUps(source, flightNames); });

    std::vector<Table> baked;
    SharedTables tables;
    for (int chapter = 0;; ++chapter) {
        const fs::path file = folder / fmt::format("{}.json", chapter);
        // Chapters are numbered from 0 without gaps: the first number that has no file ends the
        // bake of chapters.
        if (!fs::exists(file)) break;
        Json stages = Interpret(file, [&](const Json& source) {
            std::vector<LineUp> lineUps = ReadLineUps(source.value("lineUps", Json::array()), flightNames);
            lineUps.insert(lineUps.begin(), sharedLineUps.begin(), sharedLineUps.end());
            return BakeChapter(chapter, source, lineUps, tables);
        });
        baked.emplace_back(folder / fmt::format("StageData{}.json", chapter), std::move(stages));
    }
    baked.emplace_back(folder / "EnemyPatternGroup.json", std::move(tables.waves));
    baked.emplace_back(folder / "EnemyGroup.json", std::move(tables.groups));
    baked.emplace_back(folder / "BossData.json", std::move(tables.bosses));
    return baked;
}
