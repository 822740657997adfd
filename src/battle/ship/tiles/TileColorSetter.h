#pragma once

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/draw/tiles/TileMap.h"

/// Colours the cells of the tile map on its node.
class TileColorSetter : public engine::Component {
public:
    void SetTileColorOfMousePos(engine::Color color);
    void SetTileColor(engine::Cell cell, engine::Color color) { _tileMap->SetCellColor(cell, color); }

protected:
    void Start() override;

private:
    engine::Handle<engine::TileMap> _tileMap;
    engine::Handle<engine::Camera> _mainCam;
};
