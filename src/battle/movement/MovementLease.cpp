/*
 * Holds a rented group until its `OnReturn` is raised. `Release` only completes the group; that
 * signal then empties the lease.
 */
#include "battle/movement/MovementLease.h"

namespace Tovren::Movement {

void MovementLease::Hold(engine::Handle<MovementGroup> group) {
    if (group == _group) return;
    Release();
    if (!group || group->IsComplete) return;

    _group = std::move(group);
    _watch = _group->OnReturn.Connect(*this, [this] {
        _group = nullptr;
        _watch.End();
    });
}

void MovementLease::Release() {
    if (_group) _group->Complete();
}

}  // namespace Tovren::Movement
