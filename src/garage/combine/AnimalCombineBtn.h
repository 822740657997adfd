#pragma once

#include "engine/ui/RigGraphic.h"
#include "garage/combine/CombineBtnBase.h"

/// A combine slot for an animal. Its skin follows `Index`.
class AnimalCombineBtn : public CombineBtnBase {
public:
    void Init() override;
    void SetActiveItem(bool isActive) override;

private:
    engine::Handle<engine::RigGraphic> _animalGraphic;
};
