#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Returns when it has got no further for a while, or when a new chapter has opened. A quest that
/// asks for a return makes it give up sooner.
class ReturnWhenStuck : public Habit {
public:
    explicit ReturnWhenStuck(Tools tools) : Habit(tools, "return", 2.0f) {}
    bool Act() override;

private:
    bool IsStuck();
    static bool HasNewChapter();

    /// Of this run.
    int _furthestStage = -1;
    double _furthestAt = 0.0;
};

}  // namespace autoplay
