#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes to the left of, and above, what is aligned.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace engine
