#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "screens/widgets/scenery/IFlashEffect.h"

/// Flashes its node's sprite in random colours while it is switched on, and leaves it white.
class FlashSpriteEffect : public engine::Component, public IFlashEffect {
public:
    bool IsFlash = false;

    void SetFlash(bool isFlash) override { IsFlash = isFlash; }

protected:
    void Awake() override;

private:
    void Update() override;

    engine::Handle<engine::SpriteRenderer> _sprite;
    bool _isWhite = false;

    ENGINE_FIELDS(Component, IsFlash)
};
