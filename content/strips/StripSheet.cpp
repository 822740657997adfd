/*
 * Lays strips out as captioned rows of cells and saves them as one picture. SaveSheet takes one
 * BoundsOf for a strip's frames together, and DrawCell turns it into the scale and origin for each
 * replay. The frames of a row thus share both, and movement between them stays visible. Each strip
 * must hold at least kFramesInStrip frames.
 */
#include "StripSheet.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <deque>

#include "engine/assets/Assets.h"
#include "engine/draw/Quad.h"
#include "engine/draw/device/Bitmap.h"

namespace strips {

using namespace engine;

namespace {

constexpr float kCellSize = 200.0f;
constexpr float kCellGap = 2.0f;
constexpr float kCaptionHeight = 24.0f;
constexpr int kFontSize = 16;
constexpr float kRowHeight = kCellSize + kCaptionHeight;
constexpr float kLargestScale = 2.0f;
constexpr Color kCellColor = Color::Rgb(0x2b3057);
constexpr Color kCrossColor = Color::White().WithAlpha(0.15f);

/// Draws lines of text, and keeps their textures until the sheet has been saved.
class Captions {
public:
    Captions() {
        TTF_Init();
        _font = TTF_OpenFont((AssetFolder() / "fonts/NanumSquareRoundB.ttf").c_str(), kFontSize);
        if (!_font) throw Error(TTF_GetError());
    }

    ~Captions() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    void Draw(Painter& painter, const std::string& text, Vec2 corner) {
        Bitmap::Surface line(TTF_RenderUTF8_Blended(_font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
        if (!line) throw Error(TTF_GetError());
        Bitmap bitmap = Bitmap::Copy(*line);
        Texture& texture = _textures.emplace_back(bitmap.width, bitmap.height);
        texture.Write({0, 0, bitmap.width, bitmap.height}, bitmap.rgba);
        painter.DrawTriangles(texture, Transform(), Quad({corner, corner + texture.Size()}, kWholePicture, Color()));
    }

private:
    TTF_Font* _font = nullptr;
    // A deque does not move its elements as it grows at the end, so a texture already handed to
    // the painter stays where it is.
    std::deque<Texture> _textures;
};

Rect BoundsOf(const Strip& strip) {
    // Starting around the origin keeps the cross in view and the size above zero, as DrawCell
    // divides by it. A frame that drew nothing changes nothing.
    Rect bounds{Vec2(-1.0f), Vec2(1.0f)};
    for (const Recording& frame : strip.frames) bounds = Union(bounds, frame.Bounds().value_or(bounds));
    return bounds;
}

void DrawCell(Painter& painter, const Recording& frame, const Rect& bounds, const Rect& cell) {
    // A cell is 196 wide within its gaps: bounds of 392 units get a scale of 0.5, while 40 units
    // would get 4.9 and are held at 2.
    float scale = std::min(cell.Size().x / std::max(bounds.Size().x, bounds.Size().y), kLargestScale);
    // Brings the middle of the bounds to the middle of the cell: with bounds from -10 to 30 at
    // scale 2, the origin lies 20 to the left of it. Rounding puts the cross lines on whole
    // coordinates.
    Vec2 origin = glm::round(cell.Center() - bounds.Center() * scale);
    painter.Draw({}, {}, cell, {kCellColor});
    painter.Draw({}, {}, {{cell.min.x, origin.y}, {cell.max.x, origin.y + 1.0f}}, {kCrossColor});
    painter.Draw({}, {}, {{origin.x, cell.min.y}, {origin.x + 1.0f, cell.max.y}}, {kCrossColor});
    frame.Replay(painter, Transform::From(origin, 0.0f, Vec2(scale)));
}

}  // namespace

void SaveSheet(Display& display, std::span<const Strip> strips, const std::filesystem::path& file) {
    Captions captions;
    Vec2 size(kCellSize * kFramesInStrip, kRowHeight * strips.size());
    display.SavePicture(file, size, [&](Painter& painter) {
        // Three strips make a height of 672, with rows that start at 448, 224 and 0.
        float bottom = size.y;
        for (const Strip& strip : strips) {
            bottom -= kRowHeight;
            Rect bounds = BoundsOf(strip);
            std::string caption = fmt::format("{}    {:.2f} s, {:.0f} x {:.0f} units", strip.caption, strip.seconds,
                                              bounds.Size().x, bounds.Size().y);
            captions.Draw(painter, caption, {kCellGap, bottom + kCellSize});
            for (int i = 0; i < kFramesInStrip; ++i) {
                Vec2 corner(i * kCellSize, bottom);
                DrawCell(painter, strip.frames[i], bounds, {corner + kCellGap, corner + kCellSize - kCellGap});
            }
        }
    });
}

}  // namespace strips
