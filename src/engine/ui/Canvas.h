#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

inline constexpr Vec2 kCanvasSize{720.0f, 1280.0f};

/// Draws the graphics on its node and below it, in hierarchy order, on the layer `Ui` unless set.
///
/// It is `kCanvasSize` large and follows the main camera, so that it always fills the screen. With
/// `worldSpace` it stays where its node is instead, and lets the pointer through unless it has
/// `takesPointer`. Inside another canvas it is a part of that one, but with `ownSorting` it takes
/// its own place in the drawing order, outside the masks above it.
class Canvas : public Renderer {
public:
    Canvas() { SetSorting(SortingLayer::Ui, 0); }

    /// The live canvases that the pointer can hit, front to back.
    static std::vector<Canvas*> PointerOrder();
    /// For the frame loop: moves the canvases to where the main camera now is.
    static void FollowCameraAll();

    /// Between logical pixels and the world. A canvas that fills the screen needs no camera for these.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    /// The ray-cast targets of this canvas at a point of the screen, front to back.
    std::vector<Handle<Graphic>> Raycast(Vec2 screenPoint) const;

    void Draw(Painter& painter) override;
    bool IsCanvas() const override { return true; }
    /// Whether it draws its graphics itself, rather than leaving them to a canvas above it.
    bool SortsItself() const { return _ownSorting || &Outermost() == this; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Outermost() const;
    Transform ScreenTransform() const;
    void Cover(const Rect& view);

    bool _worldSpace = false;
    bool _ownSorting = false;
    std::optional<bool> _takesPointer;

    Rect _coveredView;
    Vec2 _coveredFrom{0.0f};

    ENGINE_FIELDS(Renderer, _worldSpace, _ownSorting, _takesPointer)
};

}  // namespace engine
