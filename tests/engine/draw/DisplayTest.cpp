/*
 * Renders small scenes to a screenshot and judges them by single pixels and by the count of draw
 * calls. A scene comes either from nodes built from JSON or from the function held by the sketch,
 * which paints straight through the Painter. In both cases Shoot has to run before At or DrawCalls
 * is read, since they tell of the last frame drawn.
 */
#include "DrawTest.h"
#include "engine/draw/Quad.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
namespace {

class Sketch : public Renderer {
public:
    // Must hold a function before the first frame, because calling an empty std::function throws.
    // The fixture therefore sets one that paints nothing, and tests replace it.
    std::function<void(Painter&)> draw;

    void Draw(Painter& painter) override { draw(painter); }
};

class DisplayTest : public DrawTest {
protected:
    Sketch& sketch = Node::Create("Sketch").Add<Sketch>();

    DisplayTest() {
        sketch.draw = [](Painter&) {};
    }
};

// Half-transparent red over blue gives 0x80 red and leaves 0x7f of the blue, while Additive leaves
// all 0xff of it. Grey turns pure red into its luminance, 0x4c or about 0.3 of 255. Silhouette
// keeps only the shape of the picture and takes its colour from the tint.
TEST_F(DisplayTest, BlendsEachMaterial) {
    camera->SetBackground(Color::Rgb(kBlue));
    auto sprite = Build(R"({"SpriteRenderer": {"sprite": "red"}})").Get<SpriteRenderer>();
    for (auto [material, color, expected] : {std::tuple{Material::Normal, Color().WithAlpha(0.5f), 0x80007fu},
                                             {Material::Additive, Color().WithAlpha(0.5f), 0x8000ffu},
                                             {Material::Grey, Color(), 0x4c4c4cu},
                                             {Material::Silhouette, Color::Rgb(kGreen), kGreen}}) {
        sprite->SetMaterial(material);
        sprite->SetTint(color);
        Shoot();
        EXPECT_THAT(At(0, 0), Near(expected)) << EnumName(material);
    }
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(720, 1280));
}

TEST_F(DisplayTest, ShapesOfOneTintInOneFrameKeepTheirOwnMaterial) {
    camera->SetBackground(Color::Rgb(kBlue));
    // The tint is the same for all four, so only the material can tell their device colours apart.
    // Normal comes back after Additive to show that neither leaks into the other. The silhouette
    // is half white over blue, hence 0x7f7fff.
    constexpr std::array kMaterials{Material::Normal, Material::Additive, Material::Normal, Material::Silhouette};
    sketch.draw = [&](Painter& painter) {
        for (std::size_t i = 0; i < kMaterials.size(); ++i) {
            Transform at{.origin = {100.0f * static_cast<float>(i), 0.0f}};
            painter.Draw(Sprite::Find("red"), at, {{-32, -32}, {32, 32}}, {Color().WithAlpha(0.5f), kMaterials[i]});
        }
    };
    Shoot();
    EXPECT_THAT((std::array{At(0, 0), At(100, 0), At(200, 0), At(300, 0)}),
                testing::ElementsAre(Near(0x80007f), Near(0x8000ff), Near(0x80007f), Near(0x7f7fff)));
}

TEST_F(DisplayTest, ScaledPicturesAreSmoothAndHaveNoDarkFringe) {
    camera->SetBackground(Color::White());
    // At a scale of 0.2 the 64 columns shrink to 12.8 pixels, so each pixel spans five black and
    // white columns and must average to grey. The shift of 0.3 keeps the columns off the pixel
    // grid.
    Build(R"({"at": [0.3, 200], "scale": 0.2, "SpriteRenderer": {"sprite": "stripes"}})");
    // The edge between opaque white and transparent black lies at y 0, enlarged fourfold. On a
    // white background, any black taken from the transparent half would show as a dark line within
    // the nine points read.
    Build(R"({"scale": 4, "SpriteRenderer": {"sprite": "roof"}})");
    Shoot();
    for (int i = -4; i <= 4; ++i) {
        EXPECT_THAT(At(i, 200), Near(0x808080)) << i;
        EXPECT_THAT(At(0, i), Near(kWhite)) << i;
    }
}

TEST_F(DisplayTest, ClipsNest) {
    sketch.draw = [](Painter& painter) {
        painter.PushClip({{-50, -50}, {50, 50}});
        // The clip in force is the overlap of both, 0 to 50 on each axis, so (51, 49) and (-5, 20)
        // stay black.
        painter.PushClip({{0, 0}, {100, 100}});
        painter.Draw({}, {}, {{-200, -200}, {200, 200}}, {Color::Rgb(kRed)});
        painter.PopClip();
        // After one pop the outer clip holds again and cuts this rectangle to -50 to -10, so (-49,
        // -49) is blue and (-52, -49) is not.
        painter.Draw({}, {}, {{-200, -200}, {-10, -10}}, {Color::Rgb(kBlue)});
        painter.PopClip();
    };
    Shoot();
    EXPECT_EQ((std::array{At(49, 49), At(51, 49), At(-5, 20), At(-49, -49), At(-52, -49)}),
              (std::array{kRed, kBlack, kBlack, kBlue, kBlack}));
}

TEST_F(DisplayTest, UnclippedAndClippedShapesTakeTurnsInAFrame) {
    sketch.draw = [](Painter& painter) {
        painter.Draw({}, {}, {{-200, -200}, {-100, -100}}, {Color::Rgb(kBlue)});
        painter.PushClip({{0, 0}, {50, 50}});
        painter.Draw({}, {}, {{-20, -20}, {100, 100}}, {Color::Rgb(kRed)});
        painter.PopClip();
        // Overlaps the clipped red from 40 to 50, so green at (45, 45) shows that the order of
        // drawing survives the change of clip. The point (70, 20) lies right of the red's clip and
        // below the green, and stays black.
        painter.Draw({}, {}, {{40, 40}, {200, 200}}, {Color::Rgb(kGreen)});
        painter.PushClip({{-150, -150}, {-120, -120}});
        painter.Draw({}, {}, {{-300, -300}, {-50, -50}}, {Color::Rgb(kRed)});
        painter.PopClip();
    };
    Shoot();
    EXPECT_EQ((std::array{At(30, 30), At(-10, 10), At(45, 45), At(150, 150), At(70, 20), At(-135, -135), At(-110, -110),
                          At(-160, -160), At(-250, -250)}),
              (std::array{kRed, kBlack, kGreen, kGreen, kBlack, kRed, kBlue, kBlue, kBlack}));
}

TEST_F(DisplayTest, ATextureShowsLaterWritesAlsoOnANewDisplay) {
    Texture texture(1, 2);
    sketch.draw = [&](Painter& painter) {
        // The two texels have their centres at y 50 and -50. The points read at 90 and -90 lie
        // beyond them, where the rows don't mix.
        painter.DrawTriangles(texture, {}, Quad({{-100, -100}, {100, 100}}, kWholePicture, Color()));
    };
    texture.Write({0, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    Shoot();
    // Comes after a shot that already used the texture, so the next one must pick up the change.
    // Green of alpha 128 over black gives 0x008000.
    texture.Write({0, 1, 1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 128});
    for (int i = 0; i < 2; ++i) {
        Shoot();
        EXPECT_EQ(At(0, 90), kRed);
        EXPECT_THAT(At(0, -90), Near(0x008000));
        // The next Shoot makes a new display, which must show both writes although they were made
        // before it existed.
        display.reset();
    }
    // The texture has rows 0 and 1 only, so a write to row 2 is refused.
    EXPECT_THROW(texture.Write({0, 2, 1, 1}, std::array<std::uint8_t, 4>{}), Error);
}

TEST_F(DisplayTest, SharingBatchesKeepsTheOrderOfWhatOverlaps) {
    // The first three overlap in turn and need three layers: white, red, white. The red at 300
    // touches none of them and joins the red layer, and the additive white joins a white one
    // despite its material. The last, at 900, lies wholly above the picture's edge at 640 and
    // costs nothing.
    Build(R"({"children": [{"SpriteRenderer": {"sprite": "white"}},
                           {"at": [20, 0], "SpriteRenderer": {"sprite": "red"}},
                           {"at": [40, 0], "SpriteRenderer": {"sprite": "white"}},
                           {"at": [0, 300], "SpriteRenderer": {"sprite": "red"}},
                           {"at": [0, -300], "SpriteRenderer": {"sprite": "white", "material": "Additive"}},
                           {"at": [0, 900], "SpriteRenderer": {"sprite": "halves"}}]})");
    Shoot();
    EXPECT_EQ((std::array{At(-20, 0), At(0, 0), At(20, 0), At(0, 300)}), (std::array{kWhite, kRed, kWhite, kRed}));
    EXPECT_EQ(Screen().DrawCalls(), 4) << "the background and three layers";
}

TEST_F(DisplayTest, APictureFlashesFromItsOwnPageWhenItsSilhouetteIsBaked) {
    // A red flag, and beside it on the same page its shape in white.
    assets.Write("atlases/flashing.json", R"({"pages": [{"file": "flashing.png", "size": [128, 64]}],
        "pictures": [{"id": "flag", "name": "flag", "labels": [], "page": 0, "rect": [0, 0, 64, 64],
                      "silhouette": [64, 0, 64, 64], "size": [64, 64], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}]})");
    Bitmap page = Bitmap::Blank(128, 64);
    // Fills the upper 32 rows only, so the lower half of both shapes stays blank and (0, -10) is
    // black. Columns 0 to 63 become red, the rest white.
    for (int i = 0; i < 128 * 32; ++i) {
        std::uint8_t other = i % 128 < 64 ? 0 : 255;
        std::ranges::copy(std::array<std::uint8_t, 4>{255, other, other, 255}, &page.rgba[std::size_t{4} * i]);
    }
    page.Save(assets.Path() / "atlases" / "flashing.png");

    Build(R"({"children": [{"SpriteRenderer": {"sprite": "flag"}},
        {"at": [20, 0], "SpriteRenderer": {"sprite": "flag", "material": "Silhouette", "color": "#00ff00"}},
        {"at": [40, 0], "SpriteRenderer": {"sprite": "flag"}}]})");
    Shoot();
    // The flags start at x -32, -12 and 8, so each point shows the topmost one there. Order holds
    // within the single call, as the silhouette lies on the same page.
    EXPECT_EQ((std::array{At(-20, 10), At(0, 10), At(30, 10), At(0, -10)}), (std::array{kRed, kGreen, kRed, kBlack}));
    EXPECT_EQ(Screen().DrawCalls(), 2) << "the background and the page";
}

TEST_F(DisplayTest, AHeavyBattleTakesFewDrawCalls) {
    assets.Write("rigs/enemy.json", R"({"bones": [{"name": "body", "picture": "red"},
        {"name": "arm", "at": [10, 0], "picture": "halves"}, {"name": "head", "picture": "red", "additive": true}]})");
    // Shows 2800 units from top to bottom and 1575 across, so the centres of all the scattered
    // nodes are in view.
    camera->SetOrthographicSize(1400);
    auto scatter = [](int count, std::string_view node) {
        for (int i = 0; i < count; ++i)
            Build(node).SetPosition({Random().Range(-700.0f, 700.0f), Random().Range(-1300.0f, 1300.0f)});
    };
    scatter(54, R"({"RigRenderer": {"rig": "enemy", "sortingLayer": "Object"}})");
    scatter(250, R"({"SpriteRenderer": {"sprite": "white", "sortingLayer": "Bullet"}})");
    scatter(250, R"({"SpriteRenderer": {"sprite": "roof", "sortingLayer": "Bullet", "material": "Additive"}})");
    scatter(40, R"({"ParticleSystem": {"sprite": "frame", "burst": 20, "speed": 300},
                    "children": [{"ParticleSystem": {"sprite": "frame", "burst": 1, "additive": true}}]})");
    Step(10);
    Shoot();
    // The lower bound fails a frame that leaves out much of the scene, the upper one a frame whose
    // 594 scattered nodes no longer share batches.
    EXPECT_THAT(Screen().DrawCalls(), testing::AllOf(testing::Ge(6), testing::Le(40)));
}

TEST_F(DisplayTest, PrefetchedPagesAreDrawnAndAnUnwritableShotIsAnError) {
    // Presents a frame before the sprite exists, so its page is first drawn by a display already
    // in use.
    Screen().Present();
    Build(R"({"SpriteRenderer": {"sprite": "red"}})");
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_THROW(Screen().Screenshot(assets.Path() / "missing" / "shot.png"), Error);
}

}  // namespace
}  // namespace engine
