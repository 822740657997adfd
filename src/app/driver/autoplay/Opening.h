#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Gets through the scenes before the battle: gives consent, skips the prologue, and launches the
/// last chapter that is open.
class Opening : public Habit {
public:
    explicit Opening(Tools tools) : Habit(tools, "launch") {}
    bool Act() override;

private:
    bool Launch();
};

}  // namespace autoplay
