/*
 * Builds a node for each kind of renderer, shoots, and reads pixels at points chosen just inside
 * and outside the edges that matter. The two-coloured pictures show which part of a texture landed
 * where. Later steps change the renderer or its node and shoot again, to catch anything left over
 * from the frame before.
 */
#include "DrawTest.h"
#include "engine/draw/SpriteAnimator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/lines/LineRenderer.h"
#include "engine/draw/tiles/TileMap.h"

namespace engine {
namespace {

using RenderersTest = DrawTest;

TEST_F(RenderersTest, SpritesAreFlippedSlicedTiledAndOutlined) {
    Build(R"({"at": [0, 400], "SpriteRenderer": {"sprite": "halves", "flipX": true}})");
    // Slicing keeps the red border 16 wide, from x 184 to 200, so 170 is blue and 190 red. Plain
    // stretching would widen it to 100 and turn 170 red.
    Build(R"({"at": [0, 200], "SpriteRenderer": {"sprite": "frame", "drawMode": "Sliced", "size": [400, 100]}})");
    // Copies of 64 start at the left edge, at x -80, -16 and 48, and the last is cut off at 80.
    // Hence 75 is still the red half of the third.
    Node& tiled = Build(R"({"SpriteRenderer": {"sprite": "halves", "drawMode": "Tiled", "size": [160, 64]}})");
    // The white half ends at y -200 and the outline of 6 reaches to -206, so -204 is green and
    // -210 is black.
    Build(R"({"at": [0, -200], "SpriteRenderer": {"sprite": "roof", "outlineColor": "#00ff00", "outlineWidth": 6}})");
    Shoot();
    EXPECT_EQ((std::array{At(-20, 400), At(20, 400)}), (std::array{kBlue, kRed}));
    EXPECT_EQ((std::array{At(170, 200), At(0, 230), At(190, 200), At(205, 200)}),
              (std::array{kBlue, kBlue, kRed, kBlack}));
    EXPECT_EQ((std::array{At(-70, 0), At(-30, 0), At(0, 0), At(75, 0), At(85, 0)}),
              (std::array{kRed, kBlue, kRed, kRed, kBlack}));
    EXPECT_EQ((std::array{At(0, -190), At(0, -204), At(0, -210)}), (std::array{kWhite, kGreen, kBlack}));
    EXPECT_EQ(tiled.Get<SpriteRenderer>()->Bounds(), (Rect{{-80, -32}, {80, 32}}));
}

TEST_F(RenderersTest, AlphaIsReadFromTheLowerLeft) {
    EXPECT_EQ(Sprite::Find("roof").AlphaAt({1.0f, 1.0f}), 1.0f);
    // Just below the middle, where "roof" is transparent, although its page stores the opaque rows
    // first.
    EXPECT_EQ(Sprite::Find("roof").AlphaAt({0.5f, 0.4f}), 0.0f);
}

TEST_F(RenderersTest, ALinesTextureRepeatsAndScrolls) {
    auto line =
        Build(R"({"LineRenderer": {"sprite": "halves", "tileLength": 100, "points": [[0, 0]]}})").Get<LineRenderer>();
    line->SetPoint(1, {0, 300});
    line->SetWidth(20);
    Shoot();
    EXPECT_EQ((std::array{At(8, 10), At(8, 60), At(8, 110), At(12, 10)}), (std::array{kRed, kBlue, kRed, kBlack}));
    // Only the fraction matters: at y 10 the texture is read at 0.1 - 7.25, which wraps to 0.85,
    // the blue half. Whole turns, negative ones too, change nothing.
    line->SetTextureOffset(-7.25f);
    Shoot();
    EXPECT_EQ((std::array{At(0, 10), At(0, 60), At(0, 110)}), (std::array{kBlue, kRed, kBlue}));
}

TEST_F(RenderersTest, ALineDrawnShorterLeavesNothingOfItsOldLength) {
    // Each band is drawn from its own vertices alone, though the room for them is kept from one to the next.
    auto line = Build(R"({"LineRenderer": {"sprite": "halves", "points": [[0, 0]]}})").Get<LineRenderer>();
    line->SetPoint(1, {0, 300});
    line->SetWidth(20);
    Shoot();
    EXPECT_NE(At(0, 250), kBlack);
    line->SetPoint(1, {0, 100});
    Shoot();
    EXPECT_EQ(At(0, 250), kBlack);
    EXPECT_NE(At(0, 50), kBlack);
}

TEST_F(RenderersTest, ATrailCoversTheRecentWayAndIsForgottenInThePool) {
    Node& node = Build(R"({"TrailRenderer": {"seconds": 0.25}})");
    for (int i = 0; i <= 30; ++i) {
        node.SetPosition({i * 10, 0});
        Step();
    }
    Shoot();
    // The head is at 300 and each step covers 10, so a quarter of a second reaches back past 200
    // but not to 100.
    EXPECT_EQ((std::array{At(100, 0), At(200, 0)}), (std::array{kBlack, kWhite}));
    // Hides, moves and shows the node as a pool would. Were the old points kept, the trail would
    // still run across x 200.
    node.SetActive(false);
    node.SetPosition({0, 0});
    node.SetActive(true);
    Step();
    Shoot();
    EXPECT_EQ(At(200, 0), kBlack);
}

TEST_F(RenderersTest, TilesHaveTheirOwnColourAndAngle) {
    auto map = Build(R"({"Grid": {"cellSize": 100}, "children": [
        {"TileMap": {"blocks": [{"tile": "white", "at": [-2, 0], "count": [2, 1]}]}}]})")
                   .FindInChildren<TileMap>();
    // Cells are rounded down, not towards zero, so x -1 belongs to cell -1.
    EXPECT_EQ(map->WorldToCell({-1, 99}), (Cell{-1, 0}));
    map->SetCellColor({-1, 0}, Color::Rgb(kGreen));
    map->SetTile({0, 0}, Tile::Find("halves"));
    // A quarter turn anticlockwise brings the red left half to the bottom and the blue one to the
    // top.
    map->SetCellAngle({0, 0}, 90);
    Shoot();
    EXPECT_EQ((std::array{At(-150, 50), At(-50, 50), At(80, 20), At(20, 80)}),
              (std::array{kWhite, kGreen, kRed, kBlue}));
}

TEST_F(RenderersTest, AFlipBookEndsOnceAndWaitsAtSpeedZero) {
    Node& node = Build(R"({"SpriteRenderer": {},
        "SpriteAnimator": {"states": [{"name": "Idle", "frames": ["red", "white"], "framesPerSecond": 2}]}})");
    auto animator = node.Get<SpriteAnimator>();
    auto shown = [&] { return node.Get<SpriteRenderer>()->GetSprite().Name(); };
    int ends = 0;
    animator->OnEnd.Connect(*this, [&](const std::string&) { ++ends; });
    animator->SetSpeed(0);
    Wait(2);
    EXPECT_EQ(shown(), "red");
    animator->SetSpeed(1);
    // The two frames last one second in all. Three seconds would end a loop several times, but
    // this state ends once and stays on its last frame.
    Wait(3);
    EXPECT_EQ(shown(), "white");
    EXPECT_EQ(ends, 1);
    animator->Play("Idle");
    EXPECT_EQ(shown(), "red");
    EXPECT_THROW(animator->Play("Other"), Error);
}

}  // namespace
}  // namespace engine
