/*
 * Flies a pattern batch by batch. `Play` places the node and starts the first batch through
 * `NextMovement`; when the last step of a batch completes, `OnCompleteMovement` schedules
 * `NextMovement` for the next frame, until the entries run out and `Complete` ends the flight.
 * `_nowMovementOrder` is an index into the entries, not one of their order numbers.
 */
#include "battle/movement/MovementGroup.h"

#include <algorithm>

namespace Tovren::Movement {

void MovementGroup::SetGroupData(MovementGroupData data) {
    _groupData = std::move(data);
    const auto& entries = _groupData.MovementIndexs;
    auto loopStart = std::ranges::find(entries, _groupData.LoopStart, &MovementOrderData::Order);
    if (loopStart != entries.end()) _loopStartIndex = loopStart - entries.begin();
    ResetLoopCount();
}

void MovementGroup::AddMovementBase(std::shared_ptr<MovementBase> movement) {
    movement->OnComplete.Connect(*this, [this, &step = *movement] { OnCompleteMovement(step); });
    _movements.push_back(std::move(movement));
}

void MovementGroup::Play(int width, int height) {
    if (!Target.TargetTransform) return engine::LogError("movement group target null");

    if (auto start = StartFraction()) Target.TargetTransform->SetPosition(*start * engine::Vec2(width, height));
    OnPlay.Raise();
    NextMovement();
}

void MovementGroup::NextMovement() {
    if (IsComplete) return;
    const auto& entries = _groupData.MovementIndexs;
    // A group that was given no steps has a count of 0 and completes at once.
    const std::size_t count = std::min(entries.size(), _movements.size());
    if (_nowMovementOrder >= count) return Complete();

    const int order = entries[_nowMovementOrder].Order;
    std::size_t next = _nowMovementOrder;
    for (; next < count && entries[next].Order == order; ++next) {
        MovementBase& step = *_movements[next];
        step.Clear();
        step.Target.SetData(Target);
        step.IsNextMovement = false;
        step.Play();
    }
    _movements[next - 1]->IsNextMovement = true;

    // With orders 0, 1, 1, 2, a loop from 1 to 2 and a `LoopCount` of 3, `_loopCount` starts at 2.
    // After order 2 the index goes back to 1 twice, and the third time on to 4, which ends the
    // flight.
    const bool repeats = order == _groupData.LoopEnd && _loopCount > 0;
    if (repeats) --_loopCount;
    _nowMovementOrder = repeats ? _loopStartIndex : next;
}

void MovementGroup::OnCompleteMovement(const MovementBase& movement) {
    if (!IsComplete && movement.IsNextMovement) _pendingAdvance = engine::NextFrame(*this, [this] { NextMovement(); });
}

void MovementGroup::Complete() {
    if (IsComplete) return;
    // Set before the steps are completed below, since their signals come back to
    // `OnCompleteMovement`, which would otherwise schedule another batch.
    IsComplete = true;
    // Left running, it would skip the first batch of whoever rents the group next.
    _pendingAdvance.End();
    ResetLoopCount();
    for (const auto& step : _movements) step->Complete();
    Target.TargetTransform = nullptr;
    OnReturn.Raise();
    OnComplete.Raise();
}

void MovementGroup::ResetGroup() {
    _nowMovementOrder = 0;
    IsComplete = false;
}

std::optional<engine::Vec2> MovementGroup::StartFraction() const {
    if (const auto& start = GroupStartData) {
        // With a `StartX` of 0.25 and an increase of 0.25, number 2 starts at 0.75, which is 270
        // for a width of 360.
        const auto number = static_cast<float>(StartNumber);
        return engine::Vec2(start->StartX + start->IncreaseXValue * number,
                            start->StartY + start->IncreaseYValue * number);
    }
    if (_movements.empty()) return std::nullopt;
    return _movements.front()->Data->StartPosition;
}

void MovementGroup::ResetLoopCount() {
    _loopCount = std::max(_groupData.LoopCount, 1) - 1;
}

}  // namespace Tovren::Movement
