/*
 * Turns diaries into verdicts and text. `Judge` compares one diary with the milestones' windows
 * and a few fixed limits, and gives a list of findings; `FindingsTable` runs it for each game and
 * sets the results side by side, while `Story` prints the raw course of one game. A finding that a
 * short game could not yet settle is marked as not measured, so it is not mistaken for a failure.
 * `Duration` words the times in all of these, and in the plot.
 */
#include "app/pacing/Report.h"

#include <limits>

namespace pacing {

namespace {

using Result = Finding::Result;

constexpr int kLongestLull = 5 * kMinute;
constexpr int kLongestStage = 5 * kMinute;
// This is 214,748,364, which leaves a factor of ten before an `int` would overflow.
constexpr int kHighestBalance = std::numeric_limits<int>::max() / 10;
/// A shorter game need not have lost a stage or returned.
constexpr int kLongEnough = 3 * kHour;

Result Verdict(bool isMet) {
    return isMet ? Result::Met : Result::Missed;
}

// Both ends of the window belong to it. An unreached milestone is missed only once play has gone
// past the latest second: with a latest of 600, a game of 600 s is still open and one of 601 s has
// missed it.
Finding JudgeMilestone(const Milestone& milestone, int reachedAt, int secondsPlayed) {
    const std::string aim = milestone.earliest == 0
                                ? "within " + Duration(milestone.latest)
                                : Duration(milestone.earliest) + " to " + Duration(milestone.latest);
    if (reachedAt == Diary::kNever)
        return {milestone.name, aim, "not reached",
                secondsPlayed > milestone.latest ? Result::Missed : Result::NotMeasured};
    return {milestone.name, aim, Duration(reachedAt),
            Verdict(reachedAt >= milestone.earliest && reachedAt <= milestone.latest)};
}

// Compares each run with the one before it. If runs in one chapter reach stages 40, 60 and 55, the
// second got further, and the third, being the last, is left out because it might have gone on: "1
// of 1". With another run after it, the third would count as a replay that fell short.
Finding JudgeReturns(const Diary& diary) {
    int replays = 0;
    int further = 0;
    for (std::size_t i = 1; i < diary.runs.size(); ++i) {
        const Run& before = diary.runs[i - 1];
        // A new chapter is no replay, and after the last stage there is nothing further to reach.
        if (diary.runs[i].chapter != before.chapter || before.furthestStage == kLastStage) continue;
        const bool isFurther = diary.runs[i].furthestStage > before.furthestStage;
        // The last run was cut short.
        replays += isFurther || i + 1 < diary.runs.size();
        further += isFurther;
    }
    // Without any replay a short game stays open, but from three hours on the lack of one is a
    // miss.
    const bool isOpen = replays == 0 && diary.seconds < kLongEnough;
    return {"Replays that got further", "all", fmt::format("{} of {}", further, replays),
            isOpen ? Result::NotMeasured : Verdict(replays > 0 && further == replays)};
}

}  // namespace

// From an hour on, leftover seconds are dropped: 3,725 s gives "1 h 2 min" and 3,630 s gives "1
// h".
std::string Duration(int seconds) {
    if (seconds < kMinute) return fmt::format("{} s", seconds);
    const bool isLong = seconds >= kHour;
    const std::string whole = isLong ? fmt::format("{} h", seconds / kHour) : fmt::format("{} min", seconds / kMinute);
    const int rest = isLong ? seconds % kHour / kMinute : seconds % kMinute;
    return rest == 0 ? whole : fmt::format("{} {} {}", whole, rest, isLong ? "min" : "s");
}

std::vector<Finding> Judge(const Diary& diary) {
    std::vector<Finding> findings;
    // `reachedAt` is matched to the milestones by index, so both must keep the same order.
    for (std::size_t i = 0; i < Milestones().size(); ++i)
        findings.push_back(JudgeMilestone(Milestones()[i], diary.reachedAt[i], diary.seconds));

    const bool mayStillLose = diary.stagesLost == 0 && diary.seconds < kLongEnough;
    // These rows are added whatever the diary holds, since `FindingsTable` relies on every game
    // giving the same findings in the same order.
    findings.insert(findings.end(),
                    {
                        {"Stages lost in the tutorial", "none", std::to_string(diary.stagesLostInTutorial),
                         Verdict(diary.stagesLostInTutorial == 0)},
                        {"Stages lost", "some", std::to_string(diary.stagesLost),
                         mayStillLose ? Result::NotMeasured : Verdict(diary.stagesLost > 0)},
                        JudgeReturns(diary),
                        {"Longest lull in the first 2 h", "under " + Duration(kLongestLull),
                         Duration(diary.longestLull), Verdict(diary.longestLull < kLongestLull)},
                        {"Longest stage", "under " + Duration(kLongestStage), Duration(diary.longestStageSeconds),
                         Verdict(diary.longestStageSeconds < kLongestStage)},
                        {"Highest balance", "under a tenth of 2^31", std::to_string(diary.highestBalance),
                         Verdict(diary.highestBalance < kHighestBalance)},
                        {"Error lines", "none", std::to_string(diary.errors.size()), Verdict(diary.errors.empty())},
                    });
    return findings;
}

// Needs at least one diary: the first supplies the row names and aims, which do not depend on the
// game played.
std::string FindingsTable(const std::vector<Diary>& diaries) {
    std::vector<std::string> lines{"| | Aim |", "|---|---|"};
    for (const Finding& finding : Judge(diaries.front()))
        lines.push_back(fmt::format("| {} | {} |", finding.what, finding.aim));
    lines.emplace_back("| Played | |");

    for (const Diary& diary : diaries) {
        // Each game adds one cell to every line, from the heading and the rule below it down to
        // "Played". A finding added for some games only would shift the cells or run past the end.
        auto line = lines.begin();
        *line++ += fmt::format(" Seed {} |", diary.seed);
        *line++ += "---|";
        for (const Finding& finding : Judge(diary)) {
            const char* mark = finding.result == Result::Missed ? " **MISSED**"
                               : finding.result == Result::Met  ? ""
                                                                : " (too early to say)";
            *line++ += fmt::format(" {}{} |", finding.measured, mark);
        }
        *line += fmt::format(" {} |", Duration(diary.seconds));
    }
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

std::string Story(const Diary& diary) {
    std::string story =
        fmt::format("Seed {} ran {:.0f} times faster than real time. Its longest stage was number {}.\n", diary.seed,
                    static_cast<float>(diary.seconds) / diary.processorSeconds, diary.longestStage);
    for (const Run& run : diary.runs)
        story += fmt::format("  from {}: chapter {} up to stage {}\n", Duration(run.startSecond), run.chapter,
                             run.furthestStage);
    // With the space before each habit this makes the same two-space indent as the other lines.
    story += " ";
    for (const Tally& tally : diary.acts) story += fmt::format(" {} {};", tally.habit, tally.times);
    story += "\n";
    for (const std::string& error : diary.errors) story += fmt::format("  {}\n", error);
    return story;
}

}  // namespace pacing
