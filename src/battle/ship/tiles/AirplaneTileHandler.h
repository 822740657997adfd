/*
 * Stores the latest choice of tile name, picture name, colour and layer, and passes the tile name
 * on when a tile is to be placed. The setters place nothing themselves, so the tile name has to be
 * set before `SpawnPrepareTile`.
 */
#pragma once

#include <string>

#include "battle/ship/tiles/AirplaneTilemap.h"
#include "battle/ship/tiles/TileSpawner.h"

/// The tile editor's brush: what a scene's controls have chosen to place next. Those controls also
/// raise its events.
class AirplaneTileHandler : public engine::Lifetime {
public:
    engine::Signal<> OnCreateHoemObject;
    engine::Signal<> OnCreateTile;
    /// Clears the selected furniture.
    engine::Signal<> OnReadyTileInput;

    AirplaneTileHandler(AirplaneTilemap& tileMap, TileSpawner& tileSpawner,
                        engine::Handle<IHomeObjectSpawner> homeObjectSpawner);

    void SetPrepareTileName(std::string name) { _prepareTileName = std::move(name); }
    void SetPrepareSpriteName(std::string name) { _prepareSpriteName = std::move(name); }
    void SetPrepareTileColor(engine::Color color) { _curTileColor = color; }
    void SetTilemapType(AirplaneTilemap::AirplaneTileMapType type) { _curTilemapType = type; }
    // The name is kept afterwards, so repeated calls place the same tile, each in the cell then
    // under the pointer.
    void SpawnPrepareTile() { _tileSpawner->SpawnTile(_prepareTileName); }

private:
    engine::Handle<AirplaneTilemap> _tileMap;
    engine::Handle<TileSpawner> _tileSpawner;
    std::string _prepareTileName;
    std::string _prepareSpriteName;
    engine::Color _curTileColor;
    AirplaneTilemap::AirplaneTileMapType _curTilemapType = AirplaneTilemap::AirplaneTileMapType::Road;
};
