#pragma once

#include <cstddef>

#include "engine/core/CacheLine.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

/// Back to front.
enum class SortingLayer { Background, Default, Object, Bullet, Effect, Ui, Overlay };

/// Something with a place in the drawing order. That goes by layer, then by order, then by the
/// node's depth (the smaller in front), and last by the place in the scene tree.
class ParticleSystem;
class Renderer;

class Sortable : public Component {
public:
    Sortable* AsSortable() final { return this; }
    /// Null for a sorting group.
    virtual Renderer* AsRenderer() { return nullptr; }
    /// Found among a node's sortables without a cast, as the effects' pools do for each effect they lend.
    virtual ParticleSystem* AsParticleSystem() { return nullptr; }
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    int Order() const { return _order; }
    void SetOrder(int order) { SetSorting(_sortingLayer, order); }
    void SetSorting(SortingLayer layer, int order);
    /// By the layer's name. Throws `Error` when there is no such layer.
    void SetSorting(std::string_view layer, int order);

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _order = 0;

    ENGINE_FIELDS(Component, _sortingLayer, _order)
};

/// Makes all that is drawn on and below its node one piece, sorted among itself, which takes the
/// group's place in the drawing order. Groups nest.
class SortingGroup : public Sortable {};

/// Draws something in the world while it is live.
class Renderer : public Sortable {
public:
    Renderer* AsRenderer() final { return this; }
    /// Called once for each camera, and never when there is no display: it must not affect the game.
    virtual void Draw(Painter& painter) = 0;
    /// A camera can leave canvases out, whatever their layer.
    virtual bool IsCanvas() const { return false; }
    /// Asks the processor for what `Draw` reads beyond the renderer's first two cache lines, a few
    /// renderers before it is drawn: renderers lie wherever the heap put them, and a frame is filmed
    /// just after the graphics driver has emptied the caches.
    virtual void FetchForDrawing() const {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Multiplied with the colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Material GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = material; }
    /// Whether cameras leave it out for now, live as it is, since it would draw nothing.
    bool DrawsNothing() const { return _drawsNothing; }

protected:
    Paint GetPaint() const { return {_color * _tint, _material}; }
    /// Says that `Draw` draws nothing until the renderer says otherwise, so that cameras leave it out
    /// rather than fetching it in every frame: only what the renderer itself does can end that.
    void SetDrawsNothing(bool drawsNothing);
    /// For `FetchForDrawing`: asks for the lines of an object of `size` bytes at `self` after its first two.
    static void FetchPastTwoLines(const void* self, std::size_t size) {
        const auto* bytes = static_cast<const char*>(self);
        for (std::size_t offset = 2 * kCacheLine; offset < size; offset += kCacheLine)
            __builtin_prefetch(bytes + offset);
        // The object need not begin a line, so its last byte can lie in one more.
        __builtin_prefetch(bytes + size - 1);
    }

private:
    Color _color;
    Color _tint;
    Material _material = Material::Normal;
    /// Beside the layer and the order, which collecting the drawing order reads anyway.
    bool _drawsNothing = false;

    ENGINE_FIELDS(Sortable, _color, _material)
};

}  // namespace engine
