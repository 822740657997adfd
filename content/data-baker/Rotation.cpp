/*
 * Picks at random among the open candidates that have waited longest and records the pick, so each
 * result depends on the calls before it.
 */
#include "Rotation.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

std::size_t Rotation::Next(int stage) {
    std::vector<Candidate*> open;
    for (Candidate& each : _candidates)
        if (each.span.from <= stage && stage <= each.span.until) open.push_back(&each);
    if (open.empty()) throw std::invalid_argument(fmt::format("no {} is open at stage {}", _noun, stage));

    std::ranges::stable_sort(open, {}, &Candidate::lastStage);
    // Newcomers sort to the front, and the first one added is taken. Otherwise the choice is among
    // a third, rounded up: 7 open give 3 choices, and 3 give 1.
    const std::size_t choices = open.front()->lastStage == kNever ? 1 : (open.size() + 2) / 3;
    Candidate* chosen = open[_random() % choices];
    chosen->lastStage = stage;
    return chosen - _candidates.data();
}
