#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"

namespace engine {

class Texture;

/// `Silhouette` is the picture's shape, filled with the plain colour.
enum class Material { Normal, Additive, Grey, Silhouette };

struct Paint {
    Color color;
    Material material = Material::Normal;
};

/// One of many copies of a sprite, drawn in one go.
struct SpriteCopy {
    Transform transform;
    Color color;
};

struct Vertex {
    Vec2 position{0.0f};
    /// From 0 to 1 across the sprite or texture, from the lower left.
    Vec2 uv{0.0f};
    Color color;
};

/// Draws for one camera, in call order and in as few batches as it can. Positions are local to
/// the transform given with them, which leads into the world.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches the sprite over `rect`.
    virtual void Draw(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint) = 0;
    /// The same, but its borders keep their size times `borderScale`, shrinking when they do not fit.
    virtual void DrawSliced(Sprite sprite, const Transform& transform, const Rect& rect, const Paint& paint,
                            float borderScale) = 0;
    /// Stretches the sprite over `rect` once for each copy, in order: the pieces of an effect.
    virtual void DrawCopies(Sprite sprite, const Rect& rect, Material material, std::span<const SpriteCopy> copies) {
        for (const SpriteCopy& copy : copies) Draw(sprite, copy.transform, rect, {copy.color, material});
    }
    /// Three vertices to a triangle. An empty sprite gives plain colour.
    virtual void DrawTriangles(Sprite sprite, const Transform& transform, std::span<const Vertex> vertices,
                               Material material) = 0;
    /// For glyphs and cameras' pictures.
    virtual void DrawTriangles(const Texture& texture, const Transform& transform,
                               std::span<const Vertex> vertices) = 0;

    /// Keeps drawing inside a rectangle of the world, and inside those pushed before it.
    virtual void PushClip(const Rect& worldRect) = 0;
    virtual void PopClip() = 0;
    /// The part of the world that can be seen through the camera and the clips.
    virtual Rect VisibleRect() const = 0;
    /// Real pixels of the target for each world unit.
    virtual float PixelsPerUnit() const = 0;
    /// The nearest point of the world that lies on a corner of a real pixel.
    virtual Vec2 SnapToPixel(Vec2 worldPoint) const = 0;
};

}  // namespace engine
