#pragma once

#include <memory>
#include <vector>

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows the world around its node, always upright, on the screen or in a render texture.
///
/// Screen points are logical pixels from the lower left; for a camera with a target they are the
/// target's pixels. Viewport points run from 0 to 1 across the camera's view.
class Camera : public Component {
public:
    /// Raised when the orthographic size changes.
    Signal<> OnZoomed;

    /// The first live camera whose node has the tag "MainCamera".
    static Handle<Camera> Main();
    /// The live cameras in drawing order.
    static std::vector<Handle<Camera>> All();

    /// Half the visible height, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size);
    /// The orthographic size that it was made with, whatever the zoom is now.
    float StartingSize() const { return _startingSize; }
    /// The part of the screen or target that it draws on, in fractions.
    Rect Viewport() const { return {_viewportMin, _viewportMax}; }
    void SetViewport(const Rect& viewport);
    /// The same in pixels.
    Rect ScreenRect() const;
    /// The part of the world that it shows.
    Rect VisibleRect() const;

    /// Painted over the viewport first; a transparent one lets earlier cameras show through.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    /// Cameras draw in rising depth.
    int Depth() const { return _depth; }
    /// Empty for the screen.
    RenderTexture Target() const { return _target; }
    void SetTarget(RenderTexture target) { _target = target; }

    void SetShowsCanvases(bool showsCanvases) { _showsCanvases = showsCanvases; }
    void SetHiddenLayers(std::vector<SortingLayer> layers) { _hiddenLayers = std::move(layers); }
    /// When it is set, only this node and those below it are shown.
    void SetSubject(Handle<engine::Node> subject) { _subject = std::move(subject); }

    Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec2 WorldToScreen(Vec2 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    Vec2 ViewportToScreen(Vec2 point) const;

    /// The renderers that it shows, back to front. The list is only good until the scene changes.
    std::vector<Renderer*> DrawingOrder() const;

    /// The same for each of the cameras of one frame, which sorts a scene only once however many cameras
    /// film it. Good until the scene changes.
    class FrameOrder {
    public:
        FrameOrder();
        ~FrameOrder();
        std::vector<Renderer*> For(const Camera& camera);

    private:
        struct Sorted;
        std::vector<std::unique_ptr<Sorted>> _sorted;
    };

protected:
    void Awake() override;

private:
    float _size = 1400.0f;
    float _startingSize = 0.0f;
    Vec2 _viewportMin{0.0f};
    Vec2 _viewportMax{1.0f};
    Color _background = Color::Black();
    int _depth = 0;
    RenderTexture _target;
    bool _showsCanvases = true;
    std::vector<SortingLayer> _hiddenLayers;
    Handle<engine::Node> _subject;

    ENGINE_FIELDS(Component, _size, _viewportMin, _viewportMax, _background, _depth, _target, _showsCanvases,
                  _hiddenLayers, _subject)
};

}  // namespace engine
