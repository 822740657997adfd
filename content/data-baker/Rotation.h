#pragma once

#include <limits>
#include <random>
#include <string>
#include <vector>

/// Takes turns among line-ups or bosses, the same way in every bake. A newcomer goes first; otherwise
/// one of those that have waited longest does, so none comes twice running while there is another.
class Rotation {
public:
    /// The stages at which a candidate may be chosen.
    struct Span {
        int from = 0;
        int until = std::numeric_limits<int>::max();
    };

    /// `noun` is what an error calls the candidates.
    Rotation(std::string noun, unsigned seed) : _noun(std::move(noun)), _random(seed) {}

    void Add(Span span) { _candidates.push_back({span}); }
    /// The chosen one's place in the order of adding. Throws `std::invalid_argument` when none is open.
    std::size_t Next(int stage);

private:
    static constexpr int kNever = -1;

    struct Candidate {
        Span span;
        int lastStage = kNever;
    };

    std::string _noun;
    std::mt19937 _random;
    std::vector<Candidate> _candidates;
};
