#pragma once

#include <optional>

#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Transition.h"

namespace engine {

/// Something that a canvas draws in its node's rectangle, and that the pointer may hit.
/// It shows its own colour × its tint × its control's state × the alphas of the groups above it.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second colour, which leaves the graphic's own alone. It fades in unscaled time.
    Color Tint() const { return _tint.Value(); }
    void SetTint(Color tint) { _tint.GoTo(tint, 0.0f); }
    void CrossFadeAlpha(float alpha, float seconds) { _tint.GoTo(_tint.Goal().WithAlpha(alpha), seconds); }

    /// For the control that has this graphic as its target.
    Color StateColor() const { return _stateColor.Value(); }
    void FadeStateColor(Color color, float seconds) { _stateColor.GoTo(color, seconds); }
    void ReplaceOwnColor(std::optional<Color> color) { _replacement = color; }

    Material GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = material; }

    /// Whether its rectangle stops the pointer, however clear its colour is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isRaycastTarget) { _raycastTarget = isRaycastTarget; }

    /// Whether the pointer hits it at a point of the world inside its rectangle.
    virtual bool IsSolidAt(Vec2 /*worldPoint*/) const { return true; }

    /// For the canvas. `transform` leads from the node into the world.
    void Draw(Painter& painter, const Transform& transform, float groupAlpha) {
        Color shade = Tint() * StateColor() * Color::White().WithAlpha(groupAlpha);
        if (shade.a * _color.a > 0.0f) OnDraw(painter, transform, shade);
    }

protected:
    explicit Graphic(bool isRaycastTarget) : _raycastTarget(isRaycastTarget) {}

    Color OwnColor() const { return _replacement ? _replacement->WithAlpha(_color.a) : _color; }
    /// `shade` is all that multiplies the graphic's own colour.
    virtual void OnDraw(Painter& painter, const Transform& transform, Color shade) = 0;

private:
    Color _color;
    std::optional<Color> _replacement;
    Transition<Color> _tint;
    Transition<Color> _stateColor;
    Material _material = Material::Normal;
    bool _raycastTarget;

    ENGINE_FIELDS(Component, _color, _material, _raycastTarget)
};

}  // namespace engine
