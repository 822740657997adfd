#pragma once

#include <SDL_render.h>

#include <map>
#include <optional>

#include "engine/draw/device/TextureCache.h"

/// The frame that the display would draw now, replayed by hand: the screen's batches, each in one
/// `SDL_RenderGeometry`, on the display's own renderer and with copies of the same pages. What a
/// presented frame costs beyond this is the engine's.
class BareLoop {
public:
    /// Needs an open display, on whose window and renderer it draws.
    BareLoop();

    /// Films what the cameras show on the screen now, as the display does, and keeps the batches.
    void Capture();
    /// Clears, draws the batches and presents; gives the seconds.
    double Draw();

    int Calls() const { return _list ? static_cast<int>(_list->Batches().size()) : 0; }
    int Triangles() const;

private:
    /// Glyphs and cameras' pictures get blank stand-ins of their size: taking their pixels would
    /// keep them from the display.
    SDL_Texture* TextureFor(const engine::Batch::State& state);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    engine::TextureCache _textures;
    std::map<const engine::Texture*, engine::DeviceTexture> _standIns;
    std::optional<engine::DrawList> _list;
};
