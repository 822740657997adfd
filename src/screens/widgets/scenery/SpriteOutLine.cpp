/*
 * Hands the outline's colour and width to the renderer, and fades the colour over time.
 */
#include "screens/widgets/scenery/SpriteOutLine.h"

void SpriteOutLine::UpdateOutline(bool outline) {
    _spriteRenderer->SetOutline(OutLineColor, outline ? static_cast<float>(outlineSize) : 0.0f);
}

engine::Tween SpriteOutLine::DOColor(engine::Color color, float duration) {
    return engine::tween::Custom(*this, duration, [this, color] {
        // The start colour is read when the outer lambda runs, not when DOColor is called.
        return [this, from = OutLineColor, color](float t) { OutLineColor = engine::Lerp(from, color, t); };
    });
}
