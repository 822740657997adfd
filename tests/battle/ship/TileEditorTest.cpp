/*
 * Edits the inside of the big ship by feeding touches to the real input code. One test times a
 * long press on furniture; the other places, turns and colours a tile in the cell under the
 * pointer.
 */
#include "battle/ship/ShipTest.h"
#include "battle/ship/tiles/AirplaneTileHandler.h"

using namespace engine;

namespace {

struct Sofa : Component, IHomeObject {};

struct FurnitureSpawner : Component, IHomeObjectSpawner {
    // The flag starts true, so finding it false proves that this was called.
    void DisableSelectObject() override { hasSelection = false; }
    bool hasSelection = true;
};

class TileEditor : public ShipTest {
protected:
    // Initialised after the ShipTest constructor has run, so the manager that Launch needs is
    // already loaded.
    Handle<AirplaneTilemap> tiles = Launch(AirplaneType::Big).Node().FindInChildren<AirplaneTilemap>();
};

TEST_F(TileEditor, AStillPressOnFurnitureStartsEditingOnceASecond) {
    Build(R"({"BoxCollider": {}})").Add<Sofa>();
    int edits = 0;
    tiles->OnEnableObjectEditMode.Connect(*this,
                                          [&](const Handle<IHomeObject>& piece) { edits += bool(piece.As<Sofa>()); });
    auto input = tiles->Node().Get<TileInputController>();
    input->LongPressedInputUpdate();
    Vec2 onSofa = camera->WorldToScreen(Vec2(0.0f));
    Step();

    Input::FeedTouchDown(0, onSofa);
    Wait(0.6f);
    Input::FeedTouchMove(0, onSofa + Vec2(10.0f, 0.0f));
    Wait(2.0f);
    EXPECT_EQ(edits, 0);
    Input::FeedTouchMove(0, onSofa);
    // The 0.6 seconds held before the finger strayed still count, and the two seconds spent ten
    // pixels away do not: 0.6 + 0.5 passes one second.
    Wait(0.5f);
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(Piece("Grid").IsActive());
    Wait(1.0f);
    EXPECT_EQ(edits, 2);

    input->DisableTileUpdate();
    tiles->DisableEditMode();
    // The finger is still down, so a press that went on counting would open the grid again.
    Wait(2.0f);
    EXPECT_FALSE(Piece("Grid").IsActive());
}

TEST_F(TileEditor, TilesArePlacedTurnedAndColouredUnderThePointer) {
    constexpr auto kRoad = AirplaneTilemap::AirplaneTileMapType::Road;
    constexpr Cell kCell{-2, 3};
    Handle<TileMap> road = tiles->GetTilemap(kRoad);
    auto& spawner = tiles->Node().Add<TileSpawner>();
    auto& furniture = tiles->Node().Add<FurnitureSpawner>();
    AirplaneTileHandler brush(*tiles, spawner, furniture);
    Input::FeedTouchMove(0, camera->WorldToScreen(road->CellCenter(kCell)));
    Await(spawner.Init(road, "Wall", "Wall"));

    // No tile has been named yet, so this must place nothing.
    brush.SpawnPrepareTile();
    EXPECT_FALSE(road->GetTile(kCell));
    brush.SetPrepareTileName("wall05");
    spawner.AddAngle();
    brush.SpawnPrepareTile();
    tiles->SetAirplaneTileColorOfMousePos(kRoad, Color::Black());
    EXPECT_EQ(road->GetTile(kCell).Name(), "wall05");
    // A single AddAngle is a half turn.
    EXPECT_EQ(road->CellAngle(kCell), 180.0f);
    EXPECT_EQ(road->CellColor(kCell), Color::Black());

    brush.OnReadyTileInput.Raise();
    EXPECT_FALSE(furniture.hasSelection);
}

}  // namespace
