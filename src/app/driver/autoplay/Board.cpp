/*
 * Finds where an object can be grabbed, and turns moves and merges into drags of the mouse or
 * finger. Everything rests on Grip: Move starts its drag there, and MergeAPair is a Move of one
 * fighter onto another. The table of posts gives each place a rank by its index, which decides the
 * direction of a merge and tells callers which post is free.
 */
#include "app/driver/autoplay/Board.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Pointer.h"
#include "garage/fighters/Player.h"
#include "garage/input/GameInputController.h"

namespace autoplay {

namespace {

using engine::Vec2;

// The index is the rank, so reordering the table changes which posts are preferred.
constexpr Vec2 kPosts[] = {{0, -780},   {170, -780}, {-170, -780}, {85, -950},   {255, -950}, {340, -780}, {-340, -780},
                           {425, -950}, {510, -780}, {340, -610},  {-340, -610}, {510, -610}, {-510, -610}};
constexpr int kPostCount = std::size(kPosts);
// Neighbouring posts are at least 170 apart, so circles of this radius do not overlap and a place
// belongs to one post at most.
constexpr float kPostRadius = 80.0f;

/// From an object's middle.
constexpr Vec2 kGrips[] = {{0, 0}, {0, 70}, {70, 0}, {-70, 0}, {0, -70}, {0, 140}, {140, 0}, {-140, 0}, {0, -140}};

}  // namespace

std::optional<Vec2> Board::Grip(const engine::Node& object) {
    // The middle is tried first, then points 70 and 140 away. A point counts only if it is on the
    // screen, hits this very object and has no interface over it.
    for (Vec2 offset : kGrips) {
        const Vec2 place = object.Position() + offset;
        const Vec2 point = engine::Camera::Main()->WorldToScreen(place);
        if (!engine::Rect{Vec2(0.0f), engine::kScreenSize}.Contains(point)) continue;
        if (_sight.The<GameInputController>().ObjectAt(place) == &object && !engine::Pointer::IsOverUi(point))
            return point;
    }
    return std::nullopt;
}

bool Board::Move(const engine::Node& object, Vec2 place) {
    const std::optional<Vec2> grip = Grip(object);
    if (!grip) return false;
    const auto camera = engine::Camera::Main();
    // The drag is a displacement, so the grip may be off the middle: an object held 70 to the
    // right is let go 70 to the right of the place, and its middle lands on it.
    _controls.Drag(*grip, *grip + camera->WorldToScreen(place) - camera->WorldToScreen(object.Position()));
    return true;
}

bool Board::MergeAPair(int belowGrade) {
    std::vector<engine::Handle<Player>> fighters = _sight.Fighters();
    std::erase_if(fighters,
                  [&](const auto& each) { return each->IsPlayCreateAnimation || each->MergeIndex >= belowGrade; });
    // Within a grade the worse post comes first. Two fighters of grade 2 at ranks 0 and 5 get the
    // keys (2, 0) and (2, -5), so the one at rank 5 is dragged onto the one at rank 0.
    std::ranges::stable_sort(
        fighters, {}, [](const auto& each) { return std::pair(each->MergeIndex, -RankOf(each->Node().Position())); });
    for (std::size_t i = 1; i < fighters.size(); ++i) {
        if (fighters[i - 1]->MergeIndex != fighters[i]->MergeIndex) continue;
        const engine::Node& worse = fighters[i - 1]->Node();
        const engine::Node& better = fighters[i]->Node();
        // The opposite direction is tried only when the worse placed fighter cannot be gripped.
        if (Move(worse, better.Position()) || Move(better, worse.Position())) return true;
    }
    return false;
}

int Board::RankOf(Vec2 place) {
    const auto isNear = [&](Vec2 post) { return glm::distance(post, place) < kPostRadius; };
    // With no post near, the search ends at the end of the table and gives 13, one more than the
    // last rank.
    return static_cast<int>(std::ranges::find_if(kPosts, isNear) - kPosts);
}

// The rank must be from 0 to 12; the 13 that RankOf gives for a place without a post is not valid
// here.
Vec2 Board::Post(int rank) {
    return kPosts[rank];
}

std::optional<int> Board::BestFreePost() {
    for (int rank = 0; rank < kPostCount; ++rank) {
        const auto isThere = [&](const auto& fighter) { return RankOf(fighter->Node().Position()) == rank; };
        if (std::ranges::none_of(_sight.Fighters(), isThere)) return rank;
    }
    return std::nullopt;
}

}  // namespace autoplay
