/*
 * Recolours the sprite in each frame while flashing, then paints it white once and leaves its
 * colour alone until the next flash.
 */
#include "battle/effects/FlashSpriteEffect.h"

#include "engine/Core.h"

using namespace engine;

void FlashSpriteEffect::Awake() {
    _sprite = Node().Get<SpriteRenderer>();
}

void FlashSpriteEffect::Update() {
    if (!_sprite) return;
    if (IsFlash) {
        auto channel = [] { return Random().Range(0.0f, 1.0f); };
        _sprite->SetColor({channel(), channel(), channel(), _sprite->Alpha()});
    } else if (!_isWhite) {
        _sprite->SetColor(Color::White());
    }
    _isWhite = !IsFlash;
}
