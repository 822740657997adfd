#pragma once

#include <compare>

#include "engine/scene/Component.h"

namespace engine {

/// Cell (0, 0) has its lower left corner on the tile map's node.
struct Cell {
    int x = 0;
    int y = 0;

    // The check takes the 0 that the defaulted comparison compares with for a null pointer.
    auto operator<=>(const Cell&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Gives the size of their cells to the tile maps on and below its node.
class Grid : public Component {
public:
    static constexpr float kDefaultCellSize = 64.0f;

    Vec2 CellSize() const { return _cellSize; }

private:
    Vec2 _cellSize{kDefaultCellSize};

    ENGINE_FIELDS(Component, _cellSize)
};

}  // namespace engine
