#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/movement/DirectionMovement.h"
#include "battle/movement/RotationMovement.h"

namespace Tovren::Movement {

/// A step's record is shared by its row, the group page and any preview, so it outlives a deleted row.
using StepRecords = std::vector<std::shared_ptr<MovementData>>;

/// A class of step, and what the editor calls it.
struct StepKind {
    const MovementType& type;
    const char* caption;

    bool Matches(const MovementData& data) const { return data.Type == type.FullName; }
};

/// In the order of a group row's choices.
inline const std::array<StepKind, 2> kStepKinds{
    {{DirectionMovement::kType, "이동"}, {RotationMovement::kType, "회전"}}};

}  // namespace Tovren::Movement
