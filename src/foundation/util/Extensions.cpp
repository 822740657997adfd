/*
 * Small helpers that read an object's present state, replace one part of it and write it back, or
 * apply one change to everything found below a node. They keep no state themselves; the shake and
 * the fades start tweens and return at once.
 */
#include "foundation/util/Extensions.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/rig/RigRenderer.h"
#include "engine/ui/Control.h"
#include "engine/ui/RigGraphic.h"

void TransformExtensions::SetPositionX(engine::Node& node, float x) {
    node.SetPosition({x, node.Position().y});
}

void TransformExtensions::SetPositionY(engine::Node& node, float y) {
    node.SetPosition({node.Position().x, y});
}

void TransformExtensions::SetLocalPositionY(engine::Node& node, float y) {
    node.SetLocalPosition({node.LocalPosition().x, y});
}

engine::Color ColorExtensions::RandomColor(engine::Color color) {
    // The colour came by value, so the caller's own is untouched, and alpha is left out of the
    // loop to survive.
    for (float* channel : {&color.r, &color.g, &color.b}) *channel = engine::Random().Range(0.0f, 1.0f);
    return color;
}

void ButtonExtensions::ChangeColors(engine::Control& button, engine::Color color) {
    // Edits a copy of the whole block, so that the disabled colour and whatever else it holds are
    // written back unchanged.
    engine::ColorBlock colors = button.Colors();
    colors.normal = colors.highlighted = colors.pressed = colors.selected = color;
    button.SetColors(colors);
}

float CameraExtensions::WorldPointHeight(const engine::Camera& camera) {
    // The viewport's top right corner is (1, 1). With the camera centred on 0, a top edge at y = 5
    // means a height of 10.
    return camera.ViewportToWorld({1.0f, 1.0f}).y * 2.0f;
}

void CameraExtensions::CameraShakeInPlace(engine::Camera& camera, float duration) {
    constexpr float kReturnSeconds = 0.1f;
    const engine::tween::ShakeOptions shake{
        .strength = engine::Vec2(0.1f), .vibrato = 20, .randomness = 90.0f, .fadeOut = false};
    engine::Node& node = camera.Node();
    // A duration of 2 shakes for 1 second, then takes another 0.1 to return. The return goes to
    // the origin and not to where the node began, so this suits only a camera that rests there.
    engine::tween::Shake(node, duration * 0.5f, shake).OnComplete(node, [&node] {
        engine::tween::Move(node, engine::Vec2(0.0f), kReturnSeconds);
    });
}

void GameObjectExtensions::SetColorInChildren(engine::Node& object, engine::Color color) {
    for (const auto& renderer : object.FindAllInChildren<engine::Renderer>(engine::Search::All))
        renderer->SetTint(color);
}

void GameObjectExtensions::DoFadeUiInChildren(engine::Node& object, float alpha, float duration) {
    // Sets no starting alpha, unlike the sprite version below.
    for (const auto& graphic : object.FindAllInChildren<engine::Graphic>()) graphic->CrossFadeAlpha(alpha, duration);
}

void GameObjectExtensions::DOFadeObjectInChildren(engine::Node& object, float alpha, float duration) {
    for (const auto& sprite : object.FindAllInChildren<engine::SpriteRenderer>()) {
        // An earlier tween is completed first; doing so after the next line could overwrite the
        // starting alpha.
        engine::tween::Complete(*sprite);
        // A fade to 0 starts from the alpha that the sprite has, as starting from 0 would make it
        // vanish at once.
        if (alpha != 0.0f) sprite->SetAlpha(0.0f);
        engine::tween::Fade(*sprite, alpha, duration);
    }
}

// A rig's pose is worked out as it is drawn, so a new skin needs no refresh.

void SpineUtil::SetSkin(engine::RigGraphic& graphic, std::string_view name) {
    graphic.Player().SetSkin(name);
}

void SpineUtil::SetSkin(engine::RigRenderer& renderer, std::string_view name) {
    renderer.Player().SetSkin(name);
}
