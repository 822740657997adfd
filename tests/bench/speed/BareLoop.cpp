#include "speed/BareLoop.h"

#include <SDL.h>

#include <chrono>

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"

namespace {

SDL_Window* DisplayWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) throw engine::Error("there is no display to draw on");
    return window;
}

}  // namespace

BareLoop::BareLoop() : _window(DisplayWindow()), _renderer(SDL_GetRenderer(_window)), _textures(*_renderer) {}

void BareLoop::Capture() {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // A hidden display has the screen's shape, so the letterbox is the whole window.
    _list.emplace(engine::Vec2(size));
    for (const engine::Handle<engine::Camera>& camera : engine::Camera::All()) {
        if (camera->Target()) continue;
        engine::Rect viewport = camera->Viewport();
        engine::Rect pixels{viewport.min * engine::Vec2(size), viewport.max * engine::Vec2(size)};
        _list->SetView(pixels, pixels);
        _list->Draw(engine::Sprite(), engine::Transform(), pixels, {camera->Background()});
        if (camera->OrthographicSize() <= 0.0f) continue;
        _list->SetView(camera->VisibleRect(), pixels);
        for (engine::Renderer* renderer : camera->DrawingOrder()) renderer->Draw(*_list);
    }
    // Made now, as the display makes its copies before the frame that first needs them.
    for (const engine::Batch& batch : _list->Batches()) TextureFor(batch.state);
}

SDL_Texture* BareLoop::TextureFor(const engine::Batch::State& state) {
    if (!state.texture) return _textures.For(state);
    engine::DeviceTexture& standIn = _standIns.try_emplace(&*state.texture, nullptr, SDL_DestroyTexture).first->second;
    if (!standIn) standIn = _textures.Create(SDL_TEXTUREACCESS_STATIC, state.texture->Size());
    return standIn.get();
}

double BareLoop::Draw() {
    auto start = std::chrono::steady_clock::now();
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    for (const engine::Batch& batch : _list->Batches()) {
        SDL_RenderGeometry(_renderer, TextureFor(batch.state), batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), nullptr, 0);
    }
    SDL_RenderPresent(_renderer);
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return seconds.count();
}

int BareLoop::Triangles() const {
    int vertices = 0;
    for (const engine::Batch& batch : _list->Batches()) vertices += static_cast<int>(batch.vertices.size());
    return vertices / 3;
}
