#pragma once

#include "engine/Core.h"
#include "engine/draw/Renderer.h"

/// Lights up the picture of a damageable object for a moment when it is hit. It rests between two
/// flashes, so that steady fire neither hides the picture nor makes it strobe.
class HitFlash : public engine::Component {
protected:
    void Awake() override;
    void OnDisable() override;

private:
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr double kSecondsBetweenFlashes = 0.35;

    void Flash();
    void Show(engine::Material material, engine::Color tint);

    /// Beside the component's own flags, which a hit reads with it.
    double _nextFlashTime = 0.0;
    engine::Material _material = engine::Material::Silhouette;
    engine::Color _tint;
    engine::Handle<engine::Renderer> _renderer;

    ENGINE_FIELDS(Component, _material, _tint)
};
