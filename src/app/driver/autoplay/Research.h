#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Buys the cheapest research that matters: the ship's, that of the best fighters on the board, and
/// whatever a quest asks for. The rest is bought when it costs next to nothing.
class Research : public Habit {
public:
    explicit Research(Tools tools) : Habit(tools, "research", 30.0f) {}
    bool Act() override;

    /// Whether a smaller gain at that price can be paid, and would not hold research up.
    static bool CanSpare(Sight& sight, CostData price);

private:
    /// Rows are the ship's properties and then the fighters' grades.
    std::optional<int> ChooseRow();
    bool IsAskedFor(int row);
    static bool Matters(Sight& sight, int row);
};

}  // namespace autoplay
