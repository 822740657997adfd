#pragma once

#include "engine/ui/RigGraphic.h"
#include "foundation/records/AnimalData.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/StarText.h"
#include "screens/widgets/buttons/EquipButton.h"

/// The bubble under a tapped row of the crew list: the animal's two abilities, and buttons to seat
/// it and to open its detail panel.
class AnimalExpandView : public DefaultElement {
public:
    /// With the inventory index.
    engine::Signal<int> OnClickUpgradeBtn;

    void Init() override;
    void SetData(const AnimalData& data, AbilityType ability, float abilityValue, int level, int batchIndex,
                 int inventoryIndex);
    /// Hangs the bubble under a point of the world.
    void ResetPosition(engine::Vec2 position);

    EquipButton& EquipBtn() const { return *_equipBtn; }
    engine::Button& UpgradeBtn() const { return *_upgradeBtn; }
    int InventoryIndex() const { return _inventoryIndex; }

private:
    engine::Handle<engine::RigGraphic> _animal;
    engine::Handle<StarText> _gradeText;
    engine::Handle<engine::Label> _ability1Text;
    engine::Handle<engine::Label> _ability2Text;
    engine::Handle<engine::Label> _upgradeText;
    engine::Handle<engine::Button> _upgradeBtn;
    engine::Handle<EquipButton> _equipBtn;
    engine::Handle<engine::Node> _rect;
    /// All but the tail. It slides sideways to stay inside this node's rectangle.
    engine::Handle<engine::Node> _body;
    int _inventoryIndex = -1;
};
