/*
 * Keeps a sparse map of filled cells and draws one sprite for each. `Awake` fills it from the
 * authored blocks, and the setters change it afterwards. Positions pass through the node's local
 * space, and the cell size is looked up anew for each call or draw.
 */
#include "engine/draw/tiles/TileMap.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

Vec2 LocalCenter(Cell cell, Vec2 cellSize) {
    return (Vec2(cell.x, cell.y) + 0.5f) * cellSize;
}

}  // namespace

Cell TileMap::WorldToCell(Vec2 point) const {
    // Rounds down rather than towards zero: with cells of 64, a local x of -10 lies in cell -1,
    // not 0.
    Vec2 cell = glm::floor(Node().ToLocal(point) / CellSize());
    return {ToInt(cell.x), ToInt(cell.y)};
}

Vec2 TileMap::CellCenter(Cell cell) const {
    return Node().ToWorld(LocalCenter(cell, CellSize()));
}

void TileMap::SetTile(Cell cell, Tile tile) {
    if (tile) {
        _cells[cell] = {tile};
    } else {
        _cells.erase(cell);
    }
}

void TileMap::SetCellColor(Cell cell, Color color) {
    if (auto found = _cells.find(cell); found != _cells.end()) found->second.color = color;
}

void TileMap::SetCellAngle(Cell cell, float degrees) {
    if (auto found = _cells.find(cell); found != _cells.end()) found->second.angle = degrees;
}

void TileMap::Draw(Painter& painter) {
    Vec2 size = CellSize();
    Paint paint = GetPaint();
    // Cells compare by x, then y, so the columns are drawn from the left, each from the bottom up.
    for (const auto& [cell, content] : _cells) {
        Transform placement = Transform::From(LocalCenter(cell, size), content.angle, Vec2(1.0f));
        painter.Draw(content.tile.GetSprite(), Node().WorldTransform() * placement, {size * -0.5f, size * 0.5f},
                     {paint.color * content.color, paint.material});
    }
}

void TileMap::Awake() {
    // Where blocks overlap, the later one wins; a block without a tile clears nothing.
    for (const Block& block : _blocks)
        for (int y = 0; block.tile && y < ToInt(block.count.y); ++y)
            for (int x = 0; x < ToInt(block.count.x); ++x)
                _cells[{ToInt(block.at.x) + x, ToInt(block.at.y) + y}] = {block.tile, block.color, block.angle};
}

TileMap::Content TileMap::At(Cell cell) const {
    // Looks up without `[]`, which would add an empty cell.
    auto found = _cells.find(cell);
    return found == _cells.end() ? Content() : found->second;
}

Vec2 TileMap::CellSize() const {
    Handle<Grid> grid = Node().FindInParents<Grid>();
    return grid ? grid->CellSize() : Vec2(Grid::kDefaultCellSize);
}

}  // namespace engine
