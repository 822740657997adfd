#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Horizontal runs from the left, vertical from the bottom, and radial clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A picture stretched over the node's rectangle, sliced when it has a border. Without a sprite it
/// is a rectangle of plain colour.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    /// From 0 to 1. A sliced picture gets shorter and keeps its ends; any other is cut off.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Shifts the picture, which wraps around, by fractions of its size. A growing y moves it down.
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }

    /// Above 0, the pointer passes through pixels that are less opaque. Not for sliced pictures.
    void SetAlphaHitThreshold(float alpha) { _alphaHitThreshold = alpha; }
    bool IsSolidAt(Vec2 worldPoint) const override;

private:
    void OnDraw(Painter& painter, const Transform& transform, Color shade) override;
    Rect PictureRect() const;
    Rect FilledPart() const;

    Sprite _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1.0f;
    FillMethod _fill = FillMethod::None;
    bool _fillReversed = false;
    float _fillAmount = 1.0f;
    Vec2 _textureOffset{0.0f};
    float _alphaHitThreshold = 0.0f;

    ENGINE_FIELDS(Graphic, _sprite, _preserveAspect, _borderScale, _fill, _fillReversed, _fillAmount, _textureOffset)
};

}  // namespace engine
