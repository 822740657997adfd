/*
 * Fills and places the bubble that AnimalView opens under a row of the crew list. SetData writes
 * the animal's skin, stars and abilities and remembers its inventory index, which the upgrade
 * button sends when tapped. ResetPosition can run every frame while the list scrolls.
 */
#include "garage/crew/AnimalExpandView.h"

#include <algorithm>

#include "foundation/text/TextManager.h"
#include "foundation/util/Extensions.h"
#include "screens/widgets/CanvasUnits.h"

using namespace engine;

namespace {

constexpr int kUpgradeText = 800;
// A distance of 130 world units, divided to give this node's local units.
constexpr float kDrop = 130.0f / kWorldUnitsPerCanvasUnit;

std::string AbilityLine(AbilityType ability, float value) {
    return fmt::format("{} {}", TextManager::GetInstance()->GetAbilityText(ability), FormatDecimal(value));
}

}  // namespace

void AnimalExpandView::Init() {
    DefaultElement::Init();
    _gradeText = Node().FindInChildren<StarText>();
    _gradeText->Init();
    _animal = Node().FindInChildren<RigGraphic>();
    _rect = GetObject("Object/Panel");
    _body = GetObject("Object/Body");
    _upgradeBtn = GetButton("Button/Upgrade");
    _upgradeBtn->OnClick.Connect(*this, [this] { OnClickUpgradeBtn.Raise(_inventoryIndex); });
    _equipBtn = Node().FindInChildren<EquipButton>();
    _equipBtn->Init();
    _ability1Text = GetText("Text/Ability");
    _ability2Text = GetText("Text/Ability2");
    _upgradeText = GetText("Text/Upgrade");
    _upgradeText->SetText(TextManager::GetInstance()->GetLocalizeText(kUpgradeText));
}

void AnimalExpandView::SetData(const AnimalData& data, AbilityType ability, float abilityValue, int level,
                               int batchIndex, int inventoryIndex) {
    SpineUtil::SetSkin(*_animal, std::to_string(data.index));
    _gradeText->SetStarText(data.GetStarInfo());
    _ability1Text->SetText(AbilityLine(data.passiveCode, data.PassiveAt(level)));
    _ability2Text->SetText(AbilityLine(ability, abilityValue));
    // Any code from 0 up counts as equipped, so an animal seated on another ship does too.
    _equipBtn->ShowEquipped(batchIndex >= 0);
    _inventoryIndex = inventoryIndex;
}

void AnimalExpandView::ResetPosition(Vec2 position) {
    const Vec2 tip = Node().ToLocal(position) - Vec2(0.0f, kDrop);
    _rect->SetLocalPosition(tip);
    // The body's centre may be this far from the middle before an edge leaves the node. With a
    // node 600 wide and a body 400 wide that is 100. The body must not be the wider one, as
    // std::clamp needs its lower bound to be no higher than its upper.
    const float room = (Node().Size().x - _body->Size().x) / 2.0f;
    // The body's place is relative to the panel, hence the subtraction. With a room of 100 and a
    // tip at 180, the body gets -80 and is centred on 100, while the panel stays at 180.
    _body->SetAnchoredPosition({std::clamp(tip.x, -room, room) - tip.x, _body->AnchoredPosition().y});
}
