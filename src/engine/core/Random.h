#pragma once

#include <cstdint>

namespace engine {

/// A small seeded generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    /// From `least` up to but not including `limit`; `least` when there is nothing between them.
    int Range(int least, int limit);
    /// From `least` to `most`, both included.
    float Range(float least, float most);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The generator that the game's rules draw from. Assign to it to seed it.
RandomGenerator& Random();

}  // namespace engine
