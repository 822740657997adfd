/*
 * Looks up a furniture node's renderer and collider once in `Init`, which must run before a sprite
 * is set.
 */
#include "garage/furniture/HomeObject.h"

void HomeObject::Init() {
    _objSpriteRenderer = Node().Get<engine::SpriteRenderer>();
    _objBoxCollider = Node().Get<engine::BoxCollider>();
}

void HomeObject::SetObjSprite(engine::Sprite sprite) {
    _objSpriteRenderer->SetSprite(sprite);
    ResetCollider();
}

void HomeObject::ResetCollider() {
    if (!ObjSprite()) return;
    const engine::Vec2 size = ObjSprite().Size();
    _objBoxCollider->SetSize(size);
    // A picture 2 units high gets its box from 0 to 2 above the node.
    _objBoxCollider->SetOffset({0.0f, size.y * 0.5f});
}
