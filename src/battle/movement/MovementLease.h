#pragma once

#include "battle/movement/MovementGroup.h"

namespace Tovren::Movement {

/// An owner's hold on a rented group. It lets go as soon as the group returns to its pool, so the
/// owner can never stop a flight that by now belongs to someone else.
class MovementLease : public engine::Lifetime {
public:
    engine::Handle<MovementGroup> Group() const { return _group; }

    /// Completes the group held so far.
    void Hold(engine::Handle<MovementGroup> group);
    void Release();

private:
    engine::Handle<MovementGroup> _group;
    engine::Subscription _watch;
};

}  // namespace Tovren::Movement
