#pragma once

#include <string_view>

#include "engine/ui/RigGraphic.h"
#include "garage/inventory/InventoryBtnBase.h"

/// An animal in a list. Its skin follows `Index`.
class AnimalUpgradeElement : public InventoryBtnBase {
public:
    engine::Handle<engine::RigGraphic> AnimalGraphic;

    void Init() override;
    void SetSkin(std::string_view name);
    void SetMaterial(engine::Material material) { AnimalGraphic->SetMaterial(material); }
};
