/*
 * Ties `OnReadyTileInput` to the furniture spawner, whose handle the listener keeps for itself, so
 * raising the event drops the current selection.
 */
#include "battle/ship/tiles/AirplaneTileHandler.h"

AirplaneTileHandler::AirplaneTileHandler(AirplaneTilemap& tileMap, TileSpawner& tileSpawner,
                                         engine::Handle<IHomeObjectSpawner> homeObjectSpawner)
    : _tileMap(tileMap), _tileSpawner(tileSpawner) {
    OnReadyTileInput.Connect(
        *this, [homeObjectSpawner = std::move(homeObjectSpawner)] { homeObjectSpawner->DisableSelectObject(); });
}
