/*
 * Reuses the step that was returned first, and creates one only when the queue is empty,
 * announcing it before handing it out.
 */
#include "battle/movement/MovementPool.h"

namespace Tovren::Movement {

std::shared_ptr<MovementBase> MovementPool::Rent(const MovementType& type) {
    if (!_movementQueue.empty()) {
        auto oldest = std::move(_movementQueue.front());
        _movementQueue.pop_front();
        return oldest;
    }
    auto instance = type.Create();
    instance->Data->Type = type.FullName;
    OnCreateInstance.Raise(*instance);
    return instance;
}

}  // namespace Tovren::Movement
