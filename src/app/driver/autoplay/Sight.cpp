#include "app/driver/autoplay/Sight.h"

#include "app/driver/autoplay/Controls.h"
#include "battle/ship/AirplaneBase.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "garage/fighters/PlayerManager.h"
#include "platform/Readiness.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/quests/QuestData.h"

namespace autoplay {

namespace {

constexpr int kFramesPerGlance = 10;
/// The black hole, and the flight back.
constexpr double kLostStageSeconds = 6.0;
/// Down for this much longer, and the stage was lost without ending.
constexpr double kSlackSeconds = 1.0;

const QuestData* CurrentQuest(Sight& sight) {
    return sight.FindRow("QuestData.json", &QuestData::missonNum, Progress::Value(UserKeys::kQuestNumber));
}

}  // namespace

void Sight::Watch() {
    const std::uint64_t frame = engine::Time::Frame();
    if (frame % kFramesPerGlance != 0) return;
    if (!platform::IsGameReady()) return;
    if (!_stages) WatchStages();
    const bool hasLookedAway = std::exchange(_lastGlance, frame) + kFramesPerGlance != frame;
    if (!HaveAllFallen()) {
        _fellAt.reset();
        return;
    }
    // Each time that they all go down is a stage lost, however soon after the last came back.
    if (_fellAt && !hasLookedAway) {
        if (Now() - *_fellAt >= kLostStageSeconds + kSlackSeconds)
            throw engine::Error("the ship and every fighter have fallen, but the stage goes on");
        return;
    }
    // After frames that it did not see, they may have been down for a while, in a loss already counted.
    const bool isKnown = _fellAt && IsBeingLost();
    _fellAt = Now();
    if (isKnown) return;
    _backAt = Now() + kLostStageSeconds;
    _stageBeganAt = Now();
    OnStageLost.Raise();
}

bool Sight::HaveAllFallen() {
    return Ship().Health->Hp() <= 0.0f &&
           std::ranges::all_of(Fighters(), [](const auto& fighter) { return fighter->IsDead(); });
}

void Sight::WatchStages() {
    _stages = The<StageSystem>();
    _stageBeganAt = Now();
    _stages->OnClearStage.Connect(*this, [this] { _stageBeganAt = Now(); });
}

const std::vector<engine::Handle<Player>>& Sight::Fighters() {
    return The<PlayerManager>().Players();
}

AirplaneBase& Sight::Ship() {
    return *The<AirplaneManager>().MainAirplane;
}

bool Sight::IsBeingLost() const {
    return Now() < _backAt;
}

double Sight::SecondsOnStage() const {
    return _stages ? Now() - _stageBeganAt : 0.0;
}

bool Sight::IsQuestComplete() {
    const QuestData* quest = CurrentQuest(*this);
    return quest && Progress::Value(UserKeys::kQuestValue) >= quest->questValue;
}

bool Sight::IsAskedFor(int questType) {
    if (const QuestData* quest = CurrentQuest(*this); quest && quest->questType == questType && !IsQuestComplete())
        return true;
    const int part = Progress::Value(UserKeys::kPartsQuestNum);
    if (part < 0) return false;
    const PartsShopData& row = The<AirplanePartsView>().PartsShopData().At(part);
    return row.partsQuest == questType && Progress::Value(UserKeys::kPartsQuestValue) < row.questValue;
}

int Sight::AskedCode(int questType) {
    const QuestData* quest = CurrentQuest(*this);
    return quest && quest->questType == questType ? quest->questCode : -1;
}

}  // namespace autoplay
