#pragma once

#include <optional>

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Moves the things on the battlefield by dragging them. Places are in the world.
///
/// The fighters have posts behind the ship. The best posts are those near the middle, since most
/// fighters fire straight up and every enemy crosses the middle.
class Board {
public:
    explicit Board(Habit::Tools tools) : _controls(tools.controls), _sight(tools.sight) {}

    /// Where on the screen a press would pick that object up, and not something that covers it.
    std::optional<engine::Vec2> Grip(const engine::Node& object);
    /// False when it cannot be picked up.
    bool Move(const engine::Node& object, engine::Vec2 place);
    /// Merges the lowest pair below that grade, towards the better post.
    bool MergeAPair(int belowGrade);

    /// The rank of the post at that place, the best being 0. A place that is no post ranks last.
    static int RankOf(engine::Vec2 place);
    static engine::Vec2 Post(int rank);
    std::optional<int> BestFreePost();

private:
    Controls& _controls;
    Sight& _sight;
};

}  // namespace autoplay
