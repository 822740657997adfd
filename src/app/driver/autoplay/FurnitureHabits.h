#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Places what fits, and what is of a higher grade than the piece that it would replace.
class PlaceFurniture : public Habit {
public:
    explicit PlaceFurniture(Tools tools) : Habit(tools, "place", 20.0f) {}
    bool Act() override;

private:
    void ClickEquip(int piece, int times);
};

/// Levels up the placed pieces with what research can spare.
class ImproveFurniture : public Habit {
public:
    explicit ImproveFurniture(Tools tools) : Habit(tools, "improve", 90.0f) {}
    bool Act() override;

private:
    bool IsWorthImproving(int piece);
};

class CombineFurniture : public Habit {
public:
    explicit CombineFurniture(Tools tools) : Habit(tools, "combine furniture", 60.0f) {}
    bool Act() override;
};

}  // namespace autoplay
