#pragma once

#include "app/driver/autoplay/Board.h"

namespace autoplay {

/// Spends the stock, unless the battle is plainly lost and fresh fighters would only drag it out.
class CreateFighters : public Habit {
public:
    explicit CreateFighters(Tools tools) : Habit(tools, "create") {}
    bool Act() override;

private:
    bool IsHopeless();
};

/// Merges every pair, but keeps a few of the top grade rather than trade them all for supply ships.
class MergeFighters : public Habit {
public:
    explicit MergeFighters(Tools tools) : Habit(tools, "merge"), _board(tools) {}
    bool Act() override;

private:
    Board _board;
};

/// Moves the strong fighters up to the best posts.
class LineUp : public Habit {
public:
    explicit LineUp(Tools tools) : Habit(tools, "line up", 3.0f), _board(tools) {}
    bool Act() override;

private:
    Board _board;
};

/// Keeps the ship under the enemies; once it has fallen, the best fighter that is left.
class Aim : public Habit {
public:
    explicit Aim(Tools tools) : Habit(tools, "aim", 3.0f), _board(tools) {}
    bool Act() override;

private:
    std::optional<float> EnemiesX();

    Board _board;
};

class CatchSupplyShip : public Habit {
public:
    explicit CatchSupplyShip(Tools tools) : Habit(tools, "supply ship"), _board(tools) {}
    bool Act() override;

private:
    Board _board;
};

}  // namespace autoplay
