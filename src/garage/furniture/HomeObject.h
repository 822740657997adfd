#pragma once

#include "battle/ship/tiles/IHomeObject.h"
#include "engine/Core.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"

/// A piece of furniture standing in the ship, where the crew can walk up to it.
class HomeObject : public engine::Component, public IHomeObject {
public:
    static constexpr const char* kTag = "HomeObject";
    static constexpr const char* kPrefabName = "HomeObjectPrefab";
    static constexpr const char* kSpriteLabel = "HomeObjectSprite";

    int InventoryIndex = 0;
    /// Its key in the furniture table.
    int Index = 0;
    int ItemType = 0;
    /// What an animal does here.
    int ActingCode = 0;

    void Init();

    engine::Sprite ObjSprite() const { return _objSpriteRenderer->GetSprite(); }
    void SetObjSprite(engine::Sprite sprite);
    void SetLayer(int order) { _objSpriteRenderer->SetOrder(order); }
    /// Fits the collider to the picture, which stands on the node.
    void ResetCollider();

private:
    engine::Handle<engine::SpriteRenderer> _objSpriteRenderer;
    engine::Handle<engine::BoxCollider> _objBoxCollider;
};
