#pragma once

#include <deque>
#include <memory>

#include "battle/movement/MovementBase.h"

namespace Tovren::Movement {

/// The idle steps of one class, handed out oldest first.
class MovementPool {
public:
    engine::Signal<MovementBase&> OnCreateInstance;

    /// Empties the pool.
    void Init() { _movementQueue.clear(); }

    std::shared_ptr<MovementBase> Rent(const MovementType& type);
    template <class T>
    std::shared_ptr<T> Rent() {
        return std::dynamic_pointer_cast<T>(Rent(T::kType));
    }

    void Return(std::shared_ptr<MovementBase> movement) { _movementQueue.push_back(std::move(movement)); }

private:
    std::deque<std::shared_ptr<MovementBase>> _movementQueue;
};

}  // namespace Tovren::Movement
