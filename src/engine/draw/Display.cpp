#include "engine/draw/Display.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/draw/Camera.h"
#include "engine/draw/device/Atlases.h"
#include "engine/draw/device/GraphicsDevice.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr Vec2 kScreenshotSize{720.0f, 1280.0f};
/// Render textures are measured in the units of the interface.
constexpr float kCanvasHeight = 1280.0f;

/// The largest part of `size`, in its middle, that has the logical screen's shape.
Rect Letterbox(Vec2 size) {
    Vec2 fitted = glm::round(kScreenSize * std::min(size.x / kScreenSize.x, size.y / kScreenSize.y));
    Vec2 corner = glm::floor((size - fitted) * 0.5f);
    return {corner, corner + glm::max(fitted, 1.0f)};
}

/// What the cameras of one target see, within `area` of it.
DrawList Film(std::span<const Handle<Camera>> cameras, Camera::FrameOrder& order, RenderTexture target, Vec2 targetSize,
              const Rect& area) {
    DrawList list(targetSize);
    for (const Handle<Camera>& camera : cameras) {
        if (camera->Target() != target) continue;
        Rect viewport = camera->Viewport();
        Rect pixels{area.min + viewport.min * area.Size(), area.min + viewport.max * area.Size()};
        // In pixels, so that a camera that has zoomed in to a point still shows its background.
        list.SetView(pixels, pixels);
        list.Draw(Sprite(), Transform(), pixels, {camera->Background()});
        if (camera->OrthographicSize() <= 0.0f) continue;
        list.SetView(camera->VisibleRect(), pixels);
        for (Renderer* renderer : order.For(*camera)) Guarded([&] { renderer->Draw(list); });
    }
    return list;
}

bool Shows(const DrawList& list, const Texture& texture) {
    return std::ranges::any_of(list.Batches(),
                               [&](const Batch& batch) { return batch.state.texture.Get() == &texture; });
}

/// Gives what is on the screen, after bringing the render textures that it shows up to date.
DrawList PrepareScreen(GraphicsDevice& device, Vec2 size) {
    device.BeginFrame();
    std::vector<Handle<Camera>> cameras = Camera::All();
    Rect area = Letterbox(size);
    Camera::FrameOrder order;
    DrawList screen = Film(cameras, order, RenderTexture(), size, area);

    std::vector<RenderTexture> done;
    for (const Handle<Camera>& camera : cameras) {
        RenderTexture target = camera->Target();
        if (!target || std::ranges::count(done, target) > 0 || !Shows(screen, target.GetTexture())) continue;
        Vec2 pixels = glm::ceil(target.Size() * (area.Size().y / kCanvasHeight));
        device.DrawToTexture(Film(cameras, order, target, pixels, {Vec2(0.0f), pixels}), target.GetTexture());
        done.push_back(target);
    }
    return screen;
}

}  // namespace

Display::Display(Kind kind, const std::string& title) : _device(std::make_unique<GraphicsDevice>(kind, title)) {}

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
    return (Vec2(point.x, size.y - point.y) - area.min) / area.Size() * kScreenSize;
}

void Display::Screenshot(const std::filesystem::path& file) {
    _device->DrawToBitmap(PrepareScreen(*_device, kScreenshotSize)).Save(file);
}

void Display::SavePicture(const std::filesystem::path& file, Vec2 size, const std::function<void(Painter&)>& draw) {
    _device->BeginFrame();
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
