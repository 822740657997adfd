#pragma once

#include <SDL_render.h>

#include <memory>
#include <string>

#include "engine/draw/Display.h"
#include "engine/draw/device/Bitmap.h"
#include "engine/draw/device/TextureCache.h"

namespace engine {

/// SDL's window and renderer, which turn draw lists into pixels.
class GraphicsDevice {
public:
    GraphicsDevice(Display::Kind kind, const std::string& title);

    SDL_Window* Window() const { return _window.get(); }
    /// In the units of mouse events.
    Vec2 WindowSize() const;
    /// In real pixels.
    Vec2 OutputSize() const;

    /// Comes before anything of a frame is drawn.
    void BeginFrame();
    void DrawToTexture(const DrawList& list, const Texture& texture);
    void DrawToWindow(const DrawList& list);
    Bitmap DrawToBitmap(const DrawList& list);
    int DrawCalls() const { return _drawCalls; }
    int TextureCount() const { return _textures.Count(); }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Display::Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Draw(const DrawList& list, SDL_Texture* target, Uint8 backgroundAlpha);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    TextureCache _textures;
    int _drawCalls = 0;
};

}  // namespace engine
