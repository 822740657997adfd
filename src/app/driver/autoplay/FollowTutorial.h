#pragma once

#include "app/driver/autoplay/BoardHabits.h"

namespace autoplay {

/// Reads each message of the tutorial, and does what it says.
class FollowTutorial : public Habit {
public:
    explicit FollowTutorial(Tools tools) : Habit(tools, "tutorial"), _board(tools), _catchSupplyShip(tools) {}
    bool Act() override;

private:
    bool Obey(int step);

    Board _board;
    CatchSupplyShip _catchSupplyShip;
    int _readStep = -1;
};

}  // namespace autoplay
