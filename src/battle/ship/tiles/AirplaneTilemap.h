#pragma once

#include <map>

#include "battle/ship/tiles/TileColorSetter.h"
#include "battle/ship/tiles/TileInputController.h"

/// The tile layers inside the big ship, and the grid that shows while furniture is being edited.
class AirplaneTilemap : public engine::Component {
public:
    enum class AirplaneTileMapType { Road };

    engine::Signal<engine::Handle<IHomeObject>> OnEnableObjectEditMode;
    engine::Signal<> OnDisableEditMode;

    /// Needs a `TileInputController` on the same node.
    void Init();
    void SetActiveDefaultBackRoadTile(bool isActive);

    /// Empty when there is no such layer.
    engine::Handle<engine::TileMap> GetTilemap(AirplaneTileMapType type) const;
    void SetAirplaneTileColorOfMousePos(AirplaneTileMapType type, engine::Color color);
    void EnableObjectEditMode(engine::Handle<IHomeObject> obj);
    void DisableEditMode();

private:
    std::map<AirplaneTileMapType, engine::Handle<engine::TileMap>> _airplaneTilemaps;
    engine::Handle<engine::Node> _gridObj;
    engine::Subscription _longPress;
};
