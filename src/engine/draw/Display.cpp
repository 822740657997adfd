/*
 * Films the cameras into draw lists and hands these to the graphics device, which draws them to
 * the window or to a bitmap for saving. `Present` and `Screenshot` share `PrepareScreen`,
 * differing in size and destination, while `SavePicture` passes over the cameras and lets its
 * caller paint the list. Each of the three begins a device frame before it draws.
 */
#include "engine/draw/Display.h"

#include "engine/core/Global.h"
#include "engine/draw/Filming.h"
#include "engine/draw/device/Atlases.h"
#include "engine/draw/device/GraphicsDevice.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr Vec2 kScreenshotSize{720.0f, 1280.0f};

/// Gives what is on the screen, after bringing the render textures that it shows up to date.
DrawList PrepareScreen(GraphicsDevice& device, Vec2 size) {
    device.BeginFrame();
    std::vector<FilmedPass> passes = FilmFrame(size);
    // The screen's pass comes last and is there even without cameras, so the count less one cannot
    // wrap. The others go first because the screen's list shows their textures.
    for (const FilmedPass& pass : std::span(passes).first(passes.size() - 1))
        device.DrawToTexture(pass.list, pass.target.GetTexture());
    return std::move(passes.back().list);
}

}  // namespace

Display::Display(Kind kind, const std::string& title) : _device(std::make_unique<GraphicsDevice>(kind, title)) {}

// Defined here because `unique_ptr` needs the complete `GraphicsDevice` to delete it.
Display::~Display() = default;

void Display::PrefetchPictures() {
    Global<Atlases>().StartPrefetching();
}

void Display::SetIcon(Sprite icon) {
    if (!icon) return;
    Bitmap page = Bitmap::Load(icon.GetData()->page->File());
    SDL_SetWindowIcon(_device->Window(), page.AsSurface(icon.GetData()->pixels).get());
}

void Display::Present() {
    PrefetchPictures();
    _device->DrawToWindow(PrepareScreen(*_device, _device->OutputSize()));
}

Vec2 Display::WindowToScreen(Vec2 point) const {
    Vec2 size = _device->WindowSize();
    Rect area = Letterbox(size);
    // Window points count y downwards, hence the flip. Points on the bars land outside the logical
    // screen, and `Letterbox` keeps the divisor at least one pixel.
    return (Vec2(point.x, size.y - point.y) - area.min) / area.Size() * kScreenSize;
}

void Display::Screenshot(const std::filesystem::path& file) {
    _device->DrawToBitmap(PrepareScreen(*_device, kScreenshotSize)).Save(file);
}

void Display::SavePicture(const std::filesystem::path& file, Vec2 size, const std::function<void(Painter&)>& draw) {
    _device->BeginFrame();
    // Rounded up to whole pixels: 10.2 by 5 gives 11 by 5.
    Rect whole{Vec2(0.0f), glm::ceil(size)};
    DrawList list(whole.max);
    list.SetView(whole, whole);
    draw(list);
    _device->DrawToBitmap(list).Save(file);
}

int Display::DrawCalls() const {
    return _device->DrawCalls();
}

int Display::TextureCount() const {
    return _device->TextureCount();
}

}  // namespace engine
