#pragma once

#include <span>

#include "engine/draw/Renderer.h"

namespace engine {

/// What lines and trails share: a band along points, whose width and colour blend from its start
/// to its end. The sprite's x axis runs along it; without a sprite it is plain colour.
/// Widths are in world units, whatever the node's scale.
class RibbonRenderer : public Renderer {
public:
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    void SetWidth(float width) { _startWidth = _endWidth = width; }

    /// These are multiplied with the renderer's colour.
    void SetStartColor(Color color) { _startColor = color; }
    void SetEndColor(Color color) { _endColor = color; }

    /// In widths of the sprite, which wraps around. A falling offset moves it towards the end.
    float TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(float offset) { _textureOffset = offset; }

protected:
    void DrawRibbon(Painter& painter, std::span<const Vec2> worldPoints) const;

private:
    Sprite _sprite;
    float _startWidth = 10.0f;
    float _endWidth = 10.0f;
    Color _startColor;
    Color _endColor;
    /// The length after which the sprite repeats; 0 stretches it over the whole band.
    float _tileLength = 0.0f;
    float _textureOffset = 0.0f;

    ENGINE_FIELDS(Renderer, _sprite, _startWidth, _endWidth, _startColor, _endColor, _tileLength)
};

}  // namespace engine
