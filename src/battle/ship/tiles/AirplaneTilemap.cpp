/*
 * Finds the tile layer and the grid, and switches furniture editing on and off. A long press
 * reported by the input controller leads to `EnableObjectEditMode`, which shows the grid and
 * passes the piece on to listeners; `DisableEditMode` hides the grid again. `Init` has to come
 * first, as the other methods use the nodes it finds.
 */
#include "battle/ship/tiles/AirplaneTilemap.h"

#include "foundation/framework/ViewElement.h"

using namespace engine;

void AirplaneTilemap::Init() {
    ViewElement<engine::Node> objects;
    objects.InitViewElement(Node());
    _airplaneTilemaps[AirplaneTileMapType::Road] = objects.GetElement("Airplane/Road")->Get<TileMap>();
    _gridObj = objects.GetElement("Airplane/Grid");
    _longPress =
        Node().Get<TileInputController>()->OnLongPressedTile.Connect(*this, &AirplaneTilemap::EnableObjectEditMode);
}

void AirplaneTilemap::SetActiveDefaultBackRoadTile(bool isActive) {
    GetTilemap(AirplaneTileMapType::Road)->Node().SetActive(isActive);
}

Handle<TileMap> AirplaneTilemap::GetTilemap(AirplaneTileMapType type) const {
    auto found = _airplaneTilemaps.find(type);
    return found == _airplaneTilemaps.end() ? nullptr : found->second;
}

void AirplaneTilemap::SetAirplaneTileColorOfMousePos(AirplaneTileMapType type, Color color) {
    Handle<TileMap> layer = GetTilemap(type);
    // A missing layer, or one without a `TileColorSetter`, is left alone.
    if (auto setter = layer ? layer->Node().Get<TileColorSetter>() : nullptr) setter->SetTileColorOfMousePos(color);
}

void AirplaneTilemap::EnableObjectEditMode(Handle<IHomeObject> obj) {
    _gridObj->SetActive(true);
    OnEnableObjectEditMode.Raise(std::move(obj));
}

void AirplaneTilemap::DisableEditMode() {
    _gridObj->SetActive(false);
    OnDisableEditMode.Raise();
}
