/*
 * Keeps a sprite's outline in step with two fields: each late update pushes them to the renderer
 * again, so a running tween or a change from outside shows without a further call.
 */
#pragma once

#include "engine/Core.h"
#include "engine/draw/SpriteRenderer.h"

/// Outlines the sprite on its node for as long as it is enabled.
class SpriteOutLine : public engine::Component {
public:
    engine::Color OutLineColor;
    int outlineSize = 1;

    void UpdateOutline(bool outline);
    engine::Tween DOColor(engine::Color color, float duration);

private:
    void Awake() override { _spriteRenderer = Node().Get<engine::SpriteRenderer>(); }
    void OnEnable() override { UpdateOutline(true); }
    void LateUpdate() override { UpdateOutline(true); }
    void OnDisable() override { UpdateOutline(false); }

    // Fetched in Awake; UpdateOutline needs it.
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;

    ENGINE_FIELDS(engine::Component, OutLineColor, outlineSize)
};
