#pragma once

#include "engine/data/Record.h"

namespace engine {

/// Distances in from a rectangle's edges; in a scene `[left, bottom, right, top]` or one number.
struct Insets {
    Vec2 leftBottom{0.0f};
    Vec2 rightTop{0.0f};

    Vec2 Total() const { return leftBottom + rightTop; }
};

inline void ReadValue(const Json& json, Insets& insets, const ReadContext&) {
    const auto edges = json.IsNumber() ? std::vector<float>(4, json.AsFloat()) : FromJson<std::vector<float>>(json);
    if (edges.size() != 4) throw JsonError("expected four numbers, found " + json.Dump());
    insets = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

}  // namespace engine
