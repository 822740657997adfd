#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Takes the part that is finished, and starts on the next.
class BuildParts : public Habit {
public:
    explicit BuildParts(Tools tools) : Habit(tools, "parts", 20.0f) {}
    bool Act() override;

private:
    std::optional<int> FinishedPart();
    std::optional<int> NextPart();
    void ClickPart(int part);
};

/// Flies the biggest ship that has been built.
class ChangeShip : public Habit {
public:
    explicit ChangeShip(Tools tools) : Habit(tools, "change ship", 10.0f) {}
    bool Act() override;
};

/// Fills the ship's empty tubes.
class LoadElements : public Habit {
public:
    explicit LoadElements(Tools tools) : Habit(tools, "elements", 90.0f) {}
    bool Act() override;
};

}  // namespace autoplay
