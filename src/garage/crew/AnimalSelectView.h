#pragma once

#include <string_view>

#include "engine/ui/RigGraphic.h"
#include "foundation/records/AnimalData.h"
#include "screens/upgrade/UpgradeViewBase.h"
#include "screens/widgets/StarText.h"

/// An animal's detail panel: its level, its seated ability, its passive one and the next level's price.
class AnimalSelectView : public UpgradeViewBase {
public:
    int InventoryIndex = -1;

    engine::Task<> Init() override;

    /// The row must stay in place.
    void RefreshData(const AnimalData& data, AbilityType ability, float abilityValue, int level, int batchIndex);
    void SetTextData(AbilityType ability, float abilityValue, int level);
    void ChangeBtnColor(engine::Color color);
    void SetSkin(std::string_view name);
    const AnimalData& Data() const { return *_data; }

private:
    engine::Handle<engine::RigGraphic> _animalGraphics;
    const AnimalData* _data = nullptr;
    engine::Handle<StarText> _starText;
    engine::Subscription _purseWatch;
};
