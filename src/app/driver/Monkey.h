#pragma once

#include "app/driver/Hand.h"
#include "engine/core/Random.h"

namespace app {

/// Taps, drags, pinches and waits at random, mostly on controls that a finger can reach.
/// It has a generator of its own, so that it draws nothing from the game's.
class Monkey {
public:
    Monkey(Hand& hand, std::uint64_t seed) : _hand(hand), _random(seed) {}

    /// Finishes the gesture that it is in when the frames are up.
    void Play(int frames);
    /// Closes whatever is open, by its buttons, and throws when something stays in the way.
    void Leave();

private:
    void Act();
    engine::Vec2 AnyPoint();
    engine::Vec2 LikelyPoint();

    Hand& _hand;
    engine::RandomGenerator _random;
};

}  // namespace app
