/*
 * Runs the merge board by linking a stock, a refill timer and two counts. Creating spends stock
 * and starts the timer, and each completed run of the timer adds one back until the maximum is
 * reached. Merges by hand and automatic ones both end in `SuccessMerge`, which lowers the count
 * and asks for the result through signals.
 */
#include "garage/board/MergeHandler.h"

#include "garage/board/MergeEffectSpawner.h"
#include "garage/fighters/Player.h"
#include "garage/input/MergeInputController.h"

using namespace engine;

namespace {

void Add(Observable<int>& count, int amount) {
    count.Set(count.Value() + amount);
}

}  // namespace

MergeHandler::MergeHandler(MergeInputController& inputController, MergeEffectSpawner& effectSpawner)
    : _effectSpawner(effectSpawner), _inputController(inputController) {
    inputController.OnSuccessMerge.Connect(*this, &MergeHandler::SuccessMerge);
    _mergeCreateTimer.SetDuration(kRefillSeconds);
    _mergeCreateTimer.OnComplete.Connect(*this, &MergeHandler::CompleteMergeTimer);
    _mergeCreateTimer.OnUpdate.Connect(*this, &MergeHandler::UpdateMergeTimer);
    // A changed maximum can make room in a full stock, so the refill is checked again.
    _mergeMaxCreateCount.Connect(*this, &MergeHandler::CheckMergeCreateTimerUpdate);
}

void MergeHandler::SetMergeUpdateObservable(const Stream<>& frames) {
    _mergeCreateTimer.SetTimerUpdateObservable(frames);
    frames.Connect(*this, &MergeHandler::UpdateMergeState);
}

void MergeHandler::SubscribeEvent() {
    _mergeMaxCreateCount.Connect(*this, &MergeHandler::AnnounceStock);
    _mergeCreateCount.Connect(*this, &MergeHandler::AnnounceStock);
    _mergeCreateDuration.Connect(*this, &MergeHandler::ChangeRefillDuration);
}

void MergeHandler::UpdateReduceCreateMerge(float remaining) {
    _mergeCreateDuration.Set(remaining > 0.0f ? kBoostedRefillSeconds : kRefillSeconds);
}

void MergeHandler::DefaultMergeFighterProcess(bool isAuto) {
    if (!HasStock() || !HasRoom()) {
        // If the stock is empty and the board full as well, the empty stock is what is reported.
        if (!isAuto) (HasStock() ? OnMaxMergeAirplane : OnNotReadyMergeAirplane).Raise();
        return;
    }
    // A full stock may have left the timer parked at its end. Without this reset the fighter spent
    // here would be refilled in the next frame. It has to come before the stock is lowered, while
    // `IsStockFull` still tells.
    if (IsStockFull()) _mergeCreateTimer.NowTime = 0.0f;
    Add(_mergeCreateCount, -1);
    _effectSpawner->SpawnMergeEffect(MergeEffectType::Create, MergeCreatePosition);
    OnCreateDefaultMergeAirplane.Raise(MergeCreatePosition);
    CheckMergeCreateTimerUpdate();
}

void MergeHandler::SelectMergeAirplane(Node& fighter) {
    _inputController->SelectMergeFighter(fighter);
}

void MergeHandler::AutoMerge(Player& p1, Player& p2) {
    // Each flies half of the gap: from (0, 0) and (100, 40) they meet at (50, 20).
    const Vec2 halfway = (p2.Node().Position() - p1.Node().Position()) * 0.5f;
    // Each flight is its fighter's own and ends if that one is consumed, while the wait always runs out.
    tween::MoveBy(p1.Node(), halfway, kAutoMergeFlightSeconds);
    tween::MoveBy(p2.Node(), -halfway, kAutoMergeFlightSeconds);
    auto finish = [this, first = PlacedFighter(p1), second = PlacedFighter(p2)] {
        if (first && second) SuccessMerge(first->Merge(), second->Merge());
        // Raised on both paths, so that a listener waiting for the end is not left hanging.
        OnCompleteAutoMerge.Raise();
    };
    Sequence(*this).AppendInterval(kAutoMergeFlightSeconds).OnComplete(*this, finish);
}

void MergeHandler::IncreaseMergeCount(const Player&) {
    Add(MergeObjCount, 1);
}

void MergeHandler::IncreaseMergeDieCount(const Player&) {
    Add(MergeDieCount, 1);
}

void MergeHandler::CheckPlayerStatusForDieCount(const Player& player) {
    // Only the dead count is corrected here, as `SuccessMerge` takes both fighters off
    // `MergeObjCount` itself.
    if (player.IsDead()) Add(MergeDieCount, -1);
}

void MergeHandler::AnnounceStock() {
    OnChangeMergeCreateCount.Raise(_mergeCreateCount.Value(), _mergeMaxCreateCount.Value());
}

void MergeHandler::UpdateMergeState() {
    const bool canCreate = HasStock() && HasRoom();
    // Stores the new state and compares it with the old, so the signal is raised on changes only.
    if (std::exchange(_isMerge, canCreate) != canCreate) OnChangeMergeState.Raise(canCreate);
}

void MergeHandler::ChangeRefillDuration(float seconds) {
    // Keeps the share of the run that is done: 4 of 6 seconds become 2 of 3, and a parked timer
    // stays parked. It needs the old `Duration`, so it precedes `SetDuration`.
    _mergeCreateTimer.NowTime = _mergeCreateTimer.NowTime / _mergeCreateTimer.Duration * seconds;
    _mergeCreateTimer.SetDuration(seconds);
    OnChangeMaxTimerDuration.Raise(seconds);
}

void MergeHandler::CheckMergeCreateTimerUpdate() {
    if (!IsStockFull()) _mergeCreateTimer.IsUpdate = true;
}

void MergeHandler::CompleteMergeTimer() {
    // The maximum may have been lowered during the run, which then adds nothing.
    if (IsStockFull()) return;
    Add(_mergeCreateCount, 1);
    // Parked at its end, so that a rise of the maximum is filled at once.
    if (IsStockFull()) _mergeCreateTimer.NowTime = _mergeCreateTimer.Duration;
    // `Timer::Complete` clears `NowTime` and `IsUpdate` before it raises `OnComplete`, so a
    // restart made here holds.
    CheckMergeCreateTimerUpdate();
}

void MergeHandler::UpdateMergeTimer() {
    OnMergeTimerUpdate.Raise(_mergeCreateTimer.NowTime);
}

void MergeHandler::SuccessMerge(MergeObject& obj1, MergeObject& obj2) {
    // Grade and place are read before `OnMerge` is raised, as its listeners may change the
    // fighters. The grade comes from `obj1` alone, so both must have the same.
    const int grade = obj1.MergeIdx();
    const Vec2 position = obj1.Node().Get<Player>()->BoardPosition();
    obj1.OnMerge.Raise();
    obj2.OnMerge.Raise();
    Add(MergeObjCount, -2);
    _effectSpawner->SpawnMergeEffect(MergeEffectType::Merge, position);
    // The top grade has no next one, so it yields a supply ship instead of a fighter.
    if (grade >= MergeObject::kTopGrade) {
        OnCreateSupplyShip.Raise(position);
    } else {
        OnCreateMergeAirplane.Raise(grade + 1, position, true);
    }
    OnMergeAirplane.Raise(grade);
}
