#pragma once

#include <memory>
#include <string_view>

#include "battle/movement/MovementData.h"
#include "battle/movement/MovementTarget.h"

namespace Tovren::Movement {

class MovementBase;

/// A class of step, under the name that the movement files give it.
struct MovementType {
    std::string_view FullName;
    std::shared_ptr<MovementBase> (*Create)();

    /// By the full name or the bare one; null when there is no such class.
    static const MovementType* Find(std::string_view name);
};

/// One step of a flight. It is idle, playing or complete, and `Clear` makes it idle again.
class MovementBase : public engine::Lifetime {
public:
    virtual ~MovementBase() = default;

    engine::Signal<> OnPlay;
    engine::Signal<> OnComplete;

    const MovementType& Type;
    /// Its own record at first. In a group it is the table's, shared with other steps.
    std::shared_ptr<MovementData> Data = std::make_shared<MovementData>();
    MovementTarget Target;
    bool IsPlay = false;
    bool IsComplete = false;
    /// Whether its end starts the group's next batch.
    bool IsNextMovement = true;
    float NowTime = 0.0f;

    virtual void Play();
    /// Also lets go of the node. Further calls do nothing.
    virtual void Complete();
    virtual void Clear();
    /// Once a frame while it plays.
    virtual void UpdateMovement() = 0;

protected:
    explicit MovementBase(const MovementType& type) : Type(type) {}

private:
    friend class MovementManager;

    bool _isListed = false;
};

}  // namespace Tovren::Movement
