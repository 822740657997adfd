/*
 * Draws a hull shape row by row, from a table of widths that starts at y = 0.
 */
#include "tools/testscenes/TileTest.h"

#include <array>

namespace {
constexpr std::array kRowWidths{4, 6, 8, 10, 12, 14, 14, 14, 14, 12, 10, 8, 6, 4};
}

void TileTest::Start() {
    _airplaneTiles = Node().FindInChildren<engine::TileMap>();
    for (int y = 0; y < std::ssize(kRowWidths); ++y) SetCenterTiles(kRowWidths[y], y);
}

void TileTest::SetCenterTiles(int count, int y) {
    // Half the count is taken off to centre the row: 4 cells cover x = -2 to 1.
    for (int i = 0; i < count; ++i) _airplaneTiles->SetTile({i - count / 2, y}, _airplaneRuleTile);
}
