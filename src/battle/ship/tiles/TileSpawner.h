#pragma once

#include <map>
#include <string>

#include "engine/Core.h"
#include "engine/draw/tiles/TileMap.h"

/// Places tiles, chosen by name, in the cell under the pointer.
class TileSpawner : public engine::Component {
public:
    /// Once for each picture of the palette, as they arrive.
    engine::Signal<engine::Sprite> OnLoadedTileSprite;

    engine::Task<> Init(engine::Handle<engine::TileMap> layer, std::string tileLabel, std::string tileSpriteLabel);
    /// Does nothing when no tile of that name has been loaded.
    void SpawnTile(const std::string& tileName);
    /// Turns the tiles placed from now on by a quarter more.
    void AddAngle() { _tileAngle += kQuarterTurn; }

private:
    static constexpr float kQuarterTurn = 90.0f;

    void OnLoadedTile(const std::vector<engine::Tile>& tiles);
    void OnLoadedTileSprites(const std::vector<engine::Sprite>& sprites);

    std::map<std::string, engine::Tile> _tiles;
    std::map<std::string, engine::Sprite> _tileSprites;
    engine::Handle<engine::TileMap> _tileMap;
    float _tileAngle = kQuarterTurn;
};
