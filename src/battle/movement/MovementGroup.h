#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/movement/MovementBase.h"

namespace Tovren::Movement {

/// A pattern being flown by one node: batches of steps, one after another, with one section that
/// repeats. A batch is over when its last step is; the next one starts a frame later.
class MovementGroup : public engine::Lifetime {
public:
    engine::Signal<> OnPlay;
    /// As it ends, just before `OnComplete`. From here on it may belong to someone else.
    engine::Signal<> OnReturn;
    engine::Signal<> OnComplete;

    MovementTarget Target;
    /// Without one it starts at its first step's position.
    std::optional<MovementGroupStartData> GroupStartData;
    /// The node's place in that formation.
    int StartNumber = 0;
    bool IsComplete = false;

    const MovementGroupData& GroupData() const { return _groupData; }
    void SetGroupData(MovementGroupData data);
    /// One for each entry of the record, in its order.
    void AddMovementBase(std::shared_ptr<MovementBase> movement);

    /// Start positions are fractions of `width` and `height`.
    void Play(int width, int height);
    void NextMovement();
    void OnCompleteMovement(const MovementBase& movement);
    void Complete();
    void ResetGroup();

private:
    std::optional<engine::Vec2> StartFraction() const;
    void ResetLoopCount();

    MovementGroupData _groupData;
    std::vector<std::shared_ptr<MovementBase>> _movements;
    std::size_t _nowMovementOrder = 0;
    std::size_t _loopStartIndex = 0;
    int _loopCount = 0;
    engine::Subscription _pendingAdvance;
};

}  // namespace Tovren::Movement
