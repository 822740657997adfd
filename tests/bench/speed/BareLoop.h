#pragma once

#include <SDL_render.h>

#include <map>
#include <vector>

#include "engine/draw/device/TextureCache.h"

/// The frame that the display would draw now, replayed by hand: the pictures of the cameras that
/// the screen shows, then the screen, each batch in one `SDL_RenderGeometry`, on the display's own
/// renderer and with copies of the same pages. What a presented frame costs beyond this is the engine's.
class BareLoop {
public:
    /// Needs an open display, on whose window and renderer it draws.
    BareLoop();

    /// Films what the cameras show now, with the display's own filming, and keeps the batches.
    void Capture();
    /// Draws the batches and presents.
    void Draw();
    /// Has the renderer carry out all that it has been given, which a hidden window's present does not.
    void Finish();

    int Calls() const;
    int Triangles() const;

private:
    struct Pass {
        engine::DrawList list;
        /// Null for the screen.
        SDL_Texture* target;
    };

    /// A camera's picture is drawn into a target of this loop's own. Glyphs get blank stand-ins of
    /// their size: taking their pixels would keep them from the display.
    SDL_Texture* TextureFor(const engine::Batch::State& state);
    SDL_Texture* TargetFor(const engine::Texture& texture, engine::Vec2 size);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    engine::TextureCache _textures;
    std::map<const engine::Texture*, engine::DeviceTexture> _standIns;
    std::vector<Pass> _passes;
};
