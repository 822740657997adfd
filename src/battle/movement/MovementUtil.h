#pragma once

#include <memory>
#include <vector>

#include "battle/movement/MovementGroup.h"

namespace Tovren::Movement {

class MovementManager;

/// Step records by their index.
using MovementDataMap = engine::OrderedMap<int, std::shared_ptr<MovementData>>;

/// Builds groups from records, be they the game's or the editor's.
namespace MovementUtil {

/// Of two records with one index the later is kept.
MovementDataMap MovementDataToDictionary(const std::vector<MovementData>& datas);
/// The same, sharing the records, so that an edit shows in a flight that is under way.
MovementDataMap MovementDataToDictionary(const std::vector<std::shared_ptr<MovementData>>& datas);

/// Gives the group a step for each entry of its record. When an entry names no usable step, that
/// is logged and the group gets none at all, so it ends as soon as it is played.
void AddMovementInGroup(MovementGroup& group, MovementManager& movementManager, const MovementDataMap& datas);

}  // namespace MovementUtil

}  // namespace Tovren::Movement
