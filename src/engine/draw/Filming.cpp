#include "engine/draw/Filming.h"

#include <algorithm>
#include <vector>

#include "engine/core/CacheLine.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

/// Render textures are measured in the units of the interface.
constexpr float kCanvasHeight = 1280.0f;

/// Asks the processor for the renderers a few places on, and then for their nodes' places. Each lies
/// wherever the heap put it, and the renderer has just emptied the caches of them.
void FetchAhead(const std::vector<Renderer*>& renderers, std::size_t place) {
    constexpr std::size_t kAhead = 4;
    if (place + 2 * kAhead < renderers.size()) {
        const auto* ahead = reinterpret_cast<const char*>(renderers[place + 2 * kAhead]);
        __builtin_prefetch(ahead);
        __builtin_prefetch(ahead + kCacheLine);
    }
    if (place + kAhead < renderers.size()) {
        renderers[place + kAhead]->Node().FetchPlace();
        renderers[place + kAhead]->FetchForDrawing();
    }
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
        const std::vector<Renderer*> renderers = order.For(*camera);
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            FetchAhead(renderers, i);
            Guarded([&] { renderers[i]->Draw(list); });
        }
    }
    return list;
}

bool Shows(const DrawList& list, const Texture& texture) {
    return std::ranges::any_of(list.Batches(),
                               [&](const Batch& batch) { return batch.state.texture.Get() == &texture; });
}

}  // namespace

Rect Letterbox(Vec2 size) {
    Vec2 fitted = glm::round(kScreenSize * std::min(size.x / kScreenSize.x, size.y / kScreenSize.y));
    Vec2 corner = glm::floor((size - fitted) * 0.5f);
    return {corner, corner + glm::max(fitted, 1.0f)};
}

std::vector<FilmedPass> FilmFrame(Vec2 size) {
    std::vector<Handle<Camera>> cameras = Camera::All();
    Rect area = Letterbox(size);
    Camera::FrameOrder order;
    DrawList screen = Film(cameras, order, RenderTexture(), size, area);

    std::vector<FilmedPass> passes;
    for (const Handle<Camera>& camera : cameras) {
        RenderTexture target = camera->Target();
        bool isDone = std::ranges::any_of(passes, [&](const FilmedPass& pass) { return pass.target == target; });
        if (!target || isDone || !Shows(screen, target.GetTexture())) continue;
        Vec2 pixels = glm::ceil(target.Size() * (area.Size().y / kCanvasHeight));
        passes.push_back({Film(cameras, order, target, pixels, {Vec2(0.0f), pixels}), target});
    }
    passes.push_back({std::move(screen), RenderTexture()});
    return passes;
}

}  // namespace engine
