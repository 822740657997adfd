#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

class ClaimQuest : public Habit {
public:
    explicit ClaimQuest(Tools tools) : Habit(tools, "quest", 2.0f) {}
    bool Act() override;
};

class ClaimMissions : public Habit {
public:
    explicit ClaimMissions(Tools tools) : Habit(tools, "missions", 120.0f) {}
    bool Act() override;
};

/// Saves jewels for the shop's dearest offers, which are its best, unless a quest wants some spent.
class SpendJewels : public Habit {
public:
    explicit SpendJewels(Tools tools) : Habit(tools, "shop", 60.0f) {}
    bool Act() override;

private:
    /// Its position among the shop's jewel offers.
    std::optional<int> Choose();
};

}  // namespace autoplay
