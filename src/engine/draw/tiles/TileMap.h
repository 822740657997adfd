#pragma once

#include <map>
#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/draw/tiles/Grid.h"
#include "engine/draw/tiles/Tile.h"

namespace engine {

/// One layer of tiles, each stretched over its cell of the nearest `Grid`.
class TileMap : public Renderer {
public:
    Cell WorldToCell(Vec2 point) const;
    /// In the world.
    Vec2 CellCenter(Cell cell) const;

    Tile GetTile(Cell cell) const { return At(cell).tile; }
    /// The cell starts over, white and upright. An empty tile clears it.
    void SetTile(Cell cell, Tile tile);
    // A cell without a tile takes no colour or angle.
    Color CellColor(Cell cell) const { return At(cell).color; }
    void SetCellColor(Cell cell, Color color);
    float CellAngle(Cell cell) const { return At(cell).angle; }
    void SetCellAngle(Cell cell, float degrees);

    void Draw(Painter& painter) override;

protected:
    void Awake() override;

private:
    struct Content {
        Tile tile;
        Color color;
        float angle = 0.0f;
    };

    /// An authored block of equal cells, from its lower left one.
    struct Block {
        Tile tile;
        Vec2 at{0.0f};
        Vec2 count{1.0f};
        Color color;
        float angle = 0.0f;
        ENGINE_RECORD(tile, at, count, color, angle)
    };

    Content At(Cell cell) const;
    Vec2 CellSize() const;

    std::vector<Block> _blocks;
    std::map<Cell, Content> _cells;

    ENGINE_FIELDS(Renderer, _blocks)
};

}  // namespace engine
