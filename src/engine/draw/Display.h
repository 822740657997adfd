#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/draw/Painter.h"

namespace engine {

class GraphicsDevice;

/// The window, and the only way to the graphics device: without one the game runs and draws nothing.
/// It can be opened and closed at any time, and may outlive a `World`. There is one at a time.
class Display {
public:
    enum class Kind {
        /// Resizable, sharp on dense screens, and paced by the screen.
        Window,
        /// For screenshots; it needs no screen.
        Hidden
    };

    /// Starts SDL's video and events. Throws `Error`, in one line, when there is nothing to draw on.
    explicit Display(Kind kind, const std::string& title = "");
    ~Display();

    /// From now on a page starts decoding in the background as soon as one of its pictures is read,
    /// for a display that is about to show them. `Present` does this too.
    static void PrefetchPictures();

    void SetIcon(Sprite icon);

    /// Draws every camera, letterboxed, and shows the frame.
    void Present();
    /// From the window's coordinates, as mouse events give them, to logical pixels.
    Vec2 WindowToScreen(Vec2 point) const;

    /// Draws every camera into a 720 × 1280 PNG. Throws `Error` when it cannot be written.
    void Screenshot(const std::filesystem::path& file);
    /// A PNG of whatever `draw` paints, one pixel to a unit and from the lower left.
    void SavePicture(const std::filesystem::path& file, Vec2 size, const std::function<void(Painter&)>& draw);

    /// Of the last frame or picture.
    int DrawCalls() const;
    /// The pages and textures of which the device holds a copy.
    int TextureCount() const;

private:
    std::unique_ptr<GraphicsDevice> _device;
};

}  // namespace engine
