#pragma once

#include <optional>

#include "engine/draw/Renderer.h"

namespace engine {

/// A simple sprite has its own size; a sliced or tiled one fills the renderer's.
enum class DrawMode { Simple, Sliced, Tiled };

/// A picture in the world, with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    void SetDrawMode(DrawMode mode) { _drawMode = mode; }
    /// The sprite's own until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    /// A rim around the picture's shape, `width` of the sprite's units wide; 0 for none.
    void SetOutline(Color color, float width);
    Color OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }

    /// What it covers in the world.
    Rect Bounds() const;

    void Draw(Painter& painter) override;
    void FetchForDrawing() const override;

private:
    Rect LocalRect() const;
    Transform FlippedTransform() const;
    void DrawShape(Painter& painter, const Transform& transform, const Rect& rect, const Paint& paint) const;

    Sprite _sprite;
    DrawMode _drawMode = DrawMode::Simple;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
    Color _outlineColor;
    float _outlineWidth = 0.0f;

    ENGINE_FIELDS(Renderer, _sprite, _drawMode, _size, _flipX, _flipY, _outlineColor, _outlineWidth)
};

}  // namespace engine
