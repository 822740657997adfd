/*
 * Finds step classes by name and keeps the state that a step goes through. `Play` is ignored while
 * the step plays and `Complete` once it is complete, so each signal is raised once per run.
 */
#include "battle/movement/MovementBase.h"

#include "battle/movement/DirectionMovement.h"
#include "battle/movement/RotationMovement.h"

namespace Tovren::Movement {

const MovementType* MovementType::Find(std::string_view name) {
    for (const MovementType* type : {&DirectionMovement::kType, &RotationMovement::kType}) {
        const std::string_view bareName = type->FullName.substr(type->FullName.rfind('.') + 1);
        if (name == type->FullName || name == bareName) return type;
    }
    return nullptr;
}

void MovementBase::Play() {
    if (IsPlay) return;
    IsPlay = true;
    IsComplete = false;
    NowTime = 0.0f;
    OnPlay.Raise();
}

void MovementBase::Complete() {
    if (IsComplete) return;
    IsPlay = false;
    IsComplete = true;
    Target.TargetTransform = nullptr;
    OnComplete.Raise();
}

// Raises no signal, so a group can clear a step for reuse without moving itself on.
void MovementBase::Clear() {
    IsPlay = false;
    IsComplete = false;
    Target.TargetTransform = nullptr;
    NowTime = 0.0f;
}

}  // namespace Tovren::Movement
