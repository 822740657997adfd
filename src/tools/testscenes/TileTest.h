#pragma once

#include "engine/Core.h"
#include "engine/draw/tiles/TileMap.h"

/// Lays the outline of a hull, filled with one tile, on the tile map below its node.
class TileTest : public engine::Component {
public:
    /// Lays `count` cells in row `y`, centred on x = 0.
    void SetCenterTiles(int count, int y);

private:
    void Start() override;

    engine::Handle<engine::TileMap> _airplaneTiles;
    engine::Tile _airplaneRuleTile;

    ENGINE_FIELDS(Component, _airplaneRuleTile)
};
