/*
 * Keeps a game's measurements as JSON in its home, and lists the milestones whose times the diary
 * holds by position.
 */
#include "app/pacing/Diary.h"

#include "app/driver/autoplay/Progress.h"
#include "engine/data/Files.h"
#include "foundation/records/GameLimits.h"
#include "progression/rebirth/ResultView.h"

namespace pacing {

namespace {

namespace Progress = autoplay::Progress;

constexpr const char* kFile = "pacing.json";

}  // namespace

const std::vector<Milestone>& Milestones() {
    // The times in reachedAt follow this order, so a milestone put in the middle would shift those
    // of saved diaries, while one added at the end starts as never reached.
    static const std::vector<Milestone> milestones{
        {"Tutorial done", 0, 4 * kMinute, Progress::IsTutorialDone},
        {"Stage 30", 10 * kMinute, 20 * kMinute, [] { return Progress::BestStage(0) >= kFirstReturnStage; }},
        {"Middle ship", 45 * kMinute, 2 * kHour, [] { return Progress::Ship() >= AirplaneType::Middle; }},
        {"Second chapter open", 2 * kHour, 5 * kHour, [] { return ResultView::IsChapterOpen(1); }},
        {"Big ship", 4 * kHour, 10 * kHour, [] { return Progress::Ship() == AirplaneType::Big; }},
        {"Third chapter open", 8 * kHour, 20 * kHour, [] { return ResultView::IsChapterOpen(2); }},
    };
    return milestones;
}

Diary Diary::Load(const std::filesystem::path& home) {
    const std::optional<std::string> text = engine::ReadFile(home / kFile);
    Diary diary = text ? engine::FromJson<Diary>(engine::Json::Parse(*text)) : Diary();
    // A new diary gets kNever for each milestone; a loaded one that is too short is padded with
    // it.
    diary.reachedAt.resize(Milestones().size(), kNever);
    return diary;
}

void Diary::Save(const std::filesystem::path& home) const {
    // Written atomically, so an interruption leaves the earlier diary in place to resume from.
    if (!engine::WriteFileAtomically(home / kFile, engine::ToJson(*this).Dump()))
        throw engine::Error("cannot write " + (home / kFile).string());
}

}  // namespace pacing
