#include "speed/BareLoop.h"

#include <SDL.h>

#include <chrono>

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"

namespace {

using engine::Vec2;

/// Render textures are measured in the units of the interface.
constexpr float kCanvasHeight = 1280.0f;

SDL_Window* DisplayWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) throw engine::Error("there is no display to draw on");
    return window;
}

/// As the display films the cameras of one target. A hidden display has the screen's shape, so
/// the screen's letterbox is the whole window.
engine::DrawList Film(engine::RenderTexture target, Vec2 size) {
    engine::DrawList list(size);
    for (const engine::Handle<engine::Camera>& camera : engine::Camera::All()) {
        if (camera->Target() != target) continue;
        engine::Rect viewport = camera->Viewport();
        engine::Rect pixels{viewport.min * size, viewport.max * size};
        list.SetView(pixels, pixels);
        list.Draw(engine::Sprite(), engine::Transform(), pixels, {camera->Background()});
        if (camera->OrthographicSize() <= 0.0f) continue;
        list.SetView(camera->VisibleRect(), pixels);
        for (engine::Renderer* renderer : camera->DrawingOrder()) renderer->Draw(list);
    }
    return list;
}

bool Shows(const engine::DrawList& list, const engine::Texture& texture) {
    return std::ranges::any_of(list.Batches(),
                               [&](const engine::Batch& batch) { return batch.state.texture.Get() == &texture; });
}

}  // namespace

BareLoop::BareLoop() : _window(DisplayWindow()), _renderer(SDL_GetRenderer(_window)), _textures(*_renderer) {}

void BareLoop::Capture() {
    glm::ivec2 window(0);
    SDL_GL_GetDrawableSize(_window, &window.x, &window.y);
    Vec2 size(window);
    _passes.clear();
    engine::DrawList screen = Film(engine::RenderTexture(), size);
    std::vector<engine::RenderTexture> done;
    for (const engine::Handle<engine::Camera>& camera : engine::Camera::All()) {
        engine::RenderTexture target = camera->Target();
        if (!target || std::ranges::count(done, target) > 0 || !Shows(screen, target.GetTexture())) continue;
        Vec2 pixels = glm::ceil(target.Size() * (size.y / kCanvasHeight));
        _passes.push_back({Film(target, pixels), TargetFor(target.GetTexture(), pixels)});
        done.push_back(target);
    }
    _passes.push_back({std::move(screen), nullptr});
    // Made now, as the display makes its copies before the frame that first needs them.
    for (const Pass& pass : _passes)
        for (const engine::Batch& batch : pass.list.Batches()) TextureFor(batch.state);
}

double BareLoop::Draw() {
    auto start = std::chrono::steady_clock::now();
    for (const Pass& pass : _passes) {
        SDL_SetRenderTarget(_renderer, pass.target);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, pass.target ? SDL_ALPHA_TRANSPARENT : SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer);
        for (const engine::Batch& batch : pass.list.Batches()) {
            SDL_Texture* texture = TextureFor(batch.state);
            if (texture == pass.target && texture) continue;
            SDL_RenderGeometry(_renderer, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               nullptr, 0);
        }
    }
    SDL_RenderPresent(_renderer);
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return seconds.count();
}

int BareLoop::Calls() const {
    int calls = 0;
    for (const Pass& pass : _passes) calls += static_cast<int>(pass.list.Batches().size());
    return calls;
}

int BareLoop::Triangles() const {
    int vertices = 0;
    for (const Pass& pass : _passes)
        for (const engine::Batch& batch : pass.list.Batches()) vertices += static_cast<int>(batch.vertices.size());
    return vertices / 3;
}

SDL_Texture* BareLoop::TextureFor(const engine::Batch::State& state) {
    if (!state.texture) return _textures.For(state);
    engine::DeviceTexture& standIn = _standIns.try_emplace(&*state.texture, nullptr, SDL_DestroyTexture).first->second;
    if (!standIn) standIn = _textures.Create(SDL_TEXTUREACCESS_STATIC, state.texture->Size());
    return standIn.get();
}

SDL_Texture* BareLoop::TargetFor(const engine::Texture& texture, Vec2 size) {
    engine::DeviceTexture& target = _standIns.try_emplace(&texture, nullptr, SDL_DestroyTexture).first->second;
    int width = 0;
    int height = 0;
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height);
    if (!target || Vec2(width, height) != size) target = _textures.Create(SDL_TEXTUREACCESS_TARGET, size);
    return target.get();
}
