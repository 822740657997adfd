/*
 * Gives drawing tests their pictures, camera and eyes. The constructor turns the asset folder to a
 * temporary one, writes an atlas file and a page for each picture, and only then builds the
 * camera. Shoot makes the display on first use, saves a frame as PNG and reads it back, and At
 * looks only at that copy, so it needs a Shoot before it.
 */
#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/device/Bitmap.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

/// A world over a few plain pictures of 64 × 64, each on a page of its own, and a main camera that
/// shows one unit as one pixel of a screenshot.
class DrawTest : public EngineTest {
protected:
    static constexpr unsigned kRed = 0xff0000;
    static constexpr unsigned kGreen = 0x00ff00;
    static constexpr unsigned kBlue = 0x0000ff;
    static constexpr unsigned kWhite = 0xffffff;
    static constexpr unsigned kBlack = 0x000000;

    DrawTest() {
        engine::SetAssetFolder(assets.Path());
        // Each function returns 0xRRGGBBAA for a texel, with y counted from the top row, so "roof"
        // is opaque above and transparent below.
        AddPicture("white", [](int, int) { return 0xffffffffu; });
        AddPicture("red", [](int, int) { return 0xff0000ffu; });
        AddPicture("halves", [](int x, int) { return x < 32 ? 0xff0000ffu : 0x0000ffffu; });
        AddPicture("roof", [](int, int y) { return y < 32 ? 0xffffffffu : 0x00000000u; });
        AddPicture("stripes", [](int x, int) { return x % 2 ? 0xffffffffu : 0x000000ffu; });
        AddPicture("frame", [](int x, int y) {
            // Red where the nearest edge is less than 16 texels away, which matches the border of
            // 16 in the atlas.
            return std::min({x, y, 63 - x, 63 - y}) < 16 ? 0xff0000ffu : 0x0000ffffu;
        });
        camera = Build(R"({"tag": "MainCamera", "Camera": {"size": 640}})").Get<engine::Camera>();
    }

    engine::Display& Screen() { return display ? *display : display.emplace(engine::Display::Kind::Hidden); }

    void Shoot() {
        Screen().Screenshot(assets.Path() / "shot.png");
        shot = engine::Bitmap::Load(assets.Path() / "shot.png");
    }

    /// The colour of the last shot at a point measured from its centre, y up.
    unsigned At(int x, int y) const {
        // In a shot of 720 × 1280, (0, 0) reads column 360 of row 639, just right of and above the
        // centre. Valid are x from -360 to 359 and y from -640 to 639.
        const std::uint8_t* pixel = shot.Pixel(shot.width / 2 + x, shot.height / 2 - 1 - y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// Matches a colour, give or take rounding.
    static auto Near(unsigned color, int tolerance = 3) {
        // Channels are compared one by one, as int because an unsigned difference would wrap below
        // zero.
        return testing::Truly([=](unsigned actual) {
            return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
                return std::abs(static_cast<int>(actual >> shift & 0xff) - static_cast<int>(color >> shift & 0xff)) <=
                       tolerance;
            });
        });
    }

    TemporaryFolder assets;
    engine::Handle<engine::Camera> camera;
    std::optional<engine::Display> display;
    engine::Bitmap shot;

private:
    void AddPicture(const std::string& name, unsigned (*rgbaAt)(int x, int y)) const {
        assets.Write("atlases/" + name + ".json", fmt::format(R"({{"pages": [{{"file": "{0}.png", "size": [64, 64]}}],
                         "pictures": [{{"id": "{0}", "name": "{0}", "labels": ["Plain"], "page": 0, "rect": [0, 0, 64, 64],
                                        "size": [64, 64], "pivot": [0.5, 0.5], "border": [16, 16, 16, 16]}}]}})",
                                                              name));
        engine::Bitmap page{64, 64};
        // Goes row by row, so i = 65 is x 1, y 1, and appends red, green, blue and alpha in that
        // order.
        for (int i = 0; i < 64 * 64; ++i)
            for (int shift : {24, 16, 8, 0}) page.rgba.push_back(rgbaAt(i % 64, i / 64) >> shift & 0xff);
        page.Save(assets.Path() / "atlases" / (name + ".png"));
    }
};
