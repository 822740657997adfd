#pragma once

#include <string>
#include <vector>

#include "Recording.h"
#include "engine/World.h"

namespace strips {

inline constexpr int kFramesInStrip = 8;

/// Evenly spaced frames of one clip or effect.
struct Strip {
    std::string caption;
    float seconds = 0.0f;
    std::vector<Recording> frames;
};

/// What to draw, written `ID[:CLIP[:SKIN]]`. The id is the start of a rig's or a template's.
struct Selection {
    std::string idPrefix;
    /// Empty for all.
    std::string clip;
    /// "*" for all. Empty for every clip in the first skin, and one clip in each of the others.
    std::string skin;

    static Selection Parse(const std::string& text);
};

std::vector<Strip> FilmRigs(const Selection& selection);
std::vector<Strip> FilmEffects(const Selection& selection, engine::World& world);

}  // namespace strips
