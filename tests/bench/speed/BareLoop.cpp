#include "speed/BareLoop.h"

#include <SDL.h>

#include "engine/Core.h"
#include "engine/draw/Filming.h"

namespace {

using engine::Vec2;

SDL_Window* DisplayWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) throw engine::Error("there is no display to draw on");
    return window;
}

}  // namespace

BareLoop::BareLoop() : _window(DisplayWindow()), _renderer(SDL_GetRenderer(_window)), _textures(*_renderer) {}

void BareLoop::Capture() {
    glm::ivec2 window(0);
    // The size in pixels, which on a high-density display is larger than the window's size in
    // points.
    SDL_GL_GetDrawableSize(_window, &window.x, &window.y);
    _passes.clear();
    for (engine::FilmedPass& pass : engine::FilmFrame(Vec2(window))) {
        // Targets are made in this loop, before TextureFor runs below; otherwise it would enter a
        // static texture under the same key, and SDL cannot render into one. The list's size is
        // also read before the list is moved away.
        SDL_Texture* target = pass.target ? TargetFor(pass.target.GetTexture(), pass.list.TargetSize()) : nullptr;
        _passes.push_back({std::move(pass.list), target});
    }
    // Made now, as the display makes its copies before the frame that first needs them.
    for (const Pass& pass : _passes)
        for (const engine::Batch& batch : pass.list.Batches()) TextureFor(batch.state);
}

void BareLoop::Draw() {
    for (const Pass& pass : _passes) {
        SDL_SetRenderTarget(_renderer, pass.target);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, pass.target ? SDL_ALPHA_TRANSPARENT : SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer);
        for (const engine::Batch& batch : pass.list.Batches()) {
            SDL_Texture* texture = TextureFor(batch.state);
            // A picture cannot be drawn into itself. The second condition keeps untextured batches
            // on the screen, where texture and target are both null.
            if (texture == pass.target && texture) continue;
            SDL_RenderGeometry(_renderer, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               nullptr, 0);
        }
    }
    SDL_RenderPresent(_renderer);
}

void BareLoop::Finish() {
    // Looked up once, at the first call, when the renderer's GL context must be current.
    static auto* finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) throw engine::Error("the renderer cannot be told to finish its work");
    finish();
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
    // The batches are drawn without indices, so every three vertices are one triangle.
    return vertices / 3;
}

SDL_Texture* BareLoop::TextureFor(const engine::Batch::State& state) {
    if (!state.texture) return _textures.For(state);
    // try_emplace leaves an existing entry alone, so a texture is created at its first use and
    // found again afterwards.
    engine::DeviceTexture& standIn = _standIns.try_emplace(&*state.texture, nullptr, SDL_DestroyTexture).first->second;
    if (!standIn) standIn = _textures.Create(SDL_TEXTUREACCESS_STATIC, state.texture->Size());
    return standIn.get();
}

SDL_Texture* BareLoop::TargetFor(const engine::Texture& texture, Vec2 size) {
    engine::DeviceTexture& target = _standIns.try_emplace(&texture, nullptr, SDL_DestroyTexture).first->second;
    int width = 0;
    int height = 0;
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &width, &height);
    // A camera whose picture has changed size gets a new target; the assignment releases the old
    // one.
    if (!target || Vec2(width, height) != size) target = _textures.Create(SDL_TEXTUREACCESS_TARGET, size);
    return target.get();
}
