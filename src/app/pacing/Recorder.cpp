/*
 * Fills a diary from the signals of a game in play. A frame signal drives `EachSecond`, which
 * keeps the clock, the lulls and the errors, and hands over to `NoteBattle` while a chapter is
 * under way; the autoplayer's acts and lost stages arrive through signals of their own. All of
 * them write to the one diary, which the recorder refers to and does not own, so it must outlive
 * the recorder.
 */
#include "app/pacing/Recorder.h"

#include "battle/ship/AirplaneBase.h"
#include "garage/fighters/Player.h"
#include "platform/GameLog.h"
#include "platform/Readiness.h"
#include "progression/parts/AirplanePartsView.h"

namespace pacing {

namespace {

namespace Progress = autoplay::Progress;

constexpr int kLullsCountFor = 2 * kHour;
/// The habits that buy, claim or merge.
constexpr std::string_view kRewarding[] = {"merge", "research", "quest", "missions", "shop", "train", "improve"};

}  // namespace

Recorder::Recorder(app::Driver& driver, Diary& diary)
    : _diary(diary), _sight(driver.GetAutoplayer().GetSight()), _lastRewardSecond(diary.seconds) {
    driver.GetHand().OnFrame.Connect(*this, [this] {
        // Seconds are counted in frames, not by a clock, so the diary holds game time however fast
        // the game is run.
        if (engine::Time::Frame() % engine::Time::kFramesPerSecond == 0) EachSecond();
    });
    driver.GetAutoplayer().OnAct.Connect(*this, &Recorder::NoteAct);
    _sight.OnStageLost.Connect(*this, [this] {
        ++_diary.stagesLost;
        if (!Progress::IsTutorialDone()) ++_diary.stagesLostInTutorial;
    });
}

void Recorder::EachSecond() {
    ++_diary.seconds;
    // Updated every second rather than at the next reward, so a lull that never ends counts too.
    if (_diary.seconds <= kLullsCountFor)
        _diary.longestLull = std::max(_diary.longestLull, _diary.seconds - _lastRewardSecond);
    // `_errorsSeen` marks how far the log has been copied, so each line is taken once. This comes
    // before the readiness check so that errors during loading are kept.
    for (const auto& errors = platform::GameLog::Errors(); _errorsSeen < errors.size();)
        _diary.errors.push_back(errors[_errorsSeen++]);
    if (!platform::IsGameReady()) return;

    if (Progress::Chapter() < 0) {
        // Only noted here; the new run begins with the next second spent in a chapter.
        _hasReturned = true;
    } else {
        NoteBattle();
    }
    if (!_diary.runs.empty())
        _diary.runs.back().furthestStage = std::max(_diary.runs.back().furthestStage, Progress::Stage() + 1);
}

void Recorder::NoteBattle() {
    // The exchange stands first so that the flag is cleared even when this is the first run.
    if (std::exchange(_hasReturned, false) || _diary.runs.empty())
        _diary.runs.push_back({Progress::Chapter() + 1, _diary.seconds});

    // The first time counts: once a milestone has its second, it is not asked about again.
    for (std::size_t i = 0; i < Milestones().size(); ++i)
        if (_diary.reachedAt[i] == Diary::kNever && Milestones()[i].isReached()) _diary.reachedAt[i] = _diary.seconds;
    if (const int seconds = static_cast<int>(_sight.SecondsOnStage()); seconds > _diary.longestStageSeconds) {
        _diary.longestStageSeconds = seconds;
        _diary.longestStage = Progress::Stage() + 1;
    }
    for (CostType currency : {CostType::Gold, CostType::Cash, CostType::RebirthPoint})
        _diary.highestBalance = std::max(_diary.highestBalance, Progress::Balance(currency));
    // A minute that ends outside a chapter leaves no sample.
    if (_diary.seconds % kMinute == 0) _diary.samples.push_back(TakeSample());
}

void Recorder::NoteAct(std::string_view habit) {
    if (std::ranges::count(kRewarding, habit) > 0) _lastRewardSecond = _diary.seconds;
    auto tally = std::ranges::find(_diary.acts, habit, &Tally::habit);
    // `insert` returns a valid iterator even if the list had to move, and keeps habits in the
    // order they first acted.
    if (tally == _diary.acts.end()) tally = _diary.acts.insert(tally, {std::string(habit)});
    ++tally->times;
}

Sample Recorder::TakeSample() {
    const Player* best = nullptr;
    // On a tie the earlier fighter stays; with no fighters, grade and damage are recorded as 0.
    for (const auto& fighter : _sight.Fighters())
        if (!best || fighter->MergeIndex > best->MergeIndex) best = &*fighter;
    return {
        .second = _diary.seconds,
        .chapter = Progress::Chapter() + 1,
        .stage = Progress::Stage() + 1,
        .stagesLost = _diary.stagesLost,
        .level = Progress::Value(UserKeys::kLevel),
        .quest = Progress::Value(UserKeys::kQuestNumber),
        .parts = static_cast<int>(_sight.The<AirplanePartsView>().PartsInventory()->PartNumList.size()),
        .topGrade = best ? best->MergeIndex : 0,
        .gold = Progress::Balance(CostType::Gold),
        .rebirthPoints = Progress::Balance(CostType::RebirthPoint),
        .jewels = Progress::Balance(CostType::Cash),
        .shipDamage = _sight.Ship().Data.damage,
        .fighterDamage = best ? best->Damage : 0.0f,
    };
}

}  // namespace pacing
