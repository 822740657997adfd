#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Gives the seats to the animals of the highest grades, the captain's first.
class SeatCrew : public Habit {
public:
    explicit SeatCrew(Tools tools) : Habit(tools, "seat", 20.0f) {}
    bool Act() override;

private:
    void Seat(int animal, int seat);
    void ClickEquip(int animal);
};

/// Levels up the seated animals with what research can spare.
class TrainCrew : public Habit {
public:
    explicit TrainCrew(Tools tools) : Habit(tools, "train", 60.0f) {}
    bool Act() override;

private:
    bool IsWorthTraining(int animal);
};

class CombineCrew : public Habit {
public:
    explicit CombineCrew(Tools tools) : Habit(tools, "combine crew", 60.0f) {}
    bool Act() override;
};

}  // namespace autoplay
