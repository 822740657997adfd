#pragma once

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Returns when stages keep being lost without getting any further, when a new chapter has opened,
/// or at the chapter's end. A quest that asks for a return makes it give up sooner.
class ReturnWhenStuck : public Habit, public engine::Lifetime {
public:
    explicit ReturnWhenStuck(Tools tools);
    bool Act() override;

private:
    bool IsStuck();
    static bool HasNewChapter();

    /// Of this run.
    int _furthestStage = -1;
    double _furthestAt = 0.0;
    bool _hasLost = false;
};

}  // namespace autoplay
