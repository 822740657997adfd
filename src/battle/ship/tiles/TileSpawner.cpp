/*
 * Loads a palette of tiles and pictures under their names and puts a chosen tile into a layer.
 * `Init` loads the tiles before the pictures, so by the time `OnLoadedTileSprite` is raised the
 * tiles can already be placed.
 */
#include "battle/ship/tiles/TileSpawner.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

using namespace engine;

// The labels are taken by value because the second is still needed after the first wait.
Task<> TileSpawner::Init(Handle<TileMap> layer, std::string tileLabel, std::string tileSpriteLabel) {
    _tileMap = layer;
    std::vector<Tile> tiles = co_await LoadLabel<Tile>(*this, tileLabel);
    OnLoadedTile(tiles);
    std::vector<Sprite> sprites = co_await LoadLabel<Sprite>(*this, tileSpriteLabel);
    OnLoadedTileSprites(sprites);
}

void TileSpawner::OnLoadedTile(const std::vector<Tile>& tiles) {
    _tiles.clear();
    for (const Tile& tile : tiles) _tiles[tile.Name()] = tile;
}

void TileSpawner::OnLoadedTileSprites(const std::vector<Sprite>& sprites) {
    _tileSprites.clear();
    for (const Sprite& sprite : sprites) {
        _tileSprites[sprite.Name()] = sprite;
        OnLoadedTileSprite.Raise(sprite);
    }
}

void TileSpawner::SpawnTile(const std::string& tileName) {
    auto tile = _tiles.find(tileName);
    // Until the tiles have loaded this finds nothing, so the layer is not touched before `Init`
    // has set it.
    if (tile == _tiles.end()) return;
    Cell cell = _tileMap->WorldToCell(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    _tileMap->SetTile(cell, tile->second);
    _tileMap->SetCellAngle(cell, _tileAngle);
}
