/*
 * Turns a price and a level into the look of a button and keeps that look in step with the
 * player's balance. `SetCost` stores the price, draws it and subscribes to the balance it is paid
 * from; each change then runs `UpdateUserData`, which judges again from the stored fields. `Init`
 * has to come first, since it finds the label and images that the other methods write to.
 */
#include "screens/upgrade/UpgradeButton.h"

#include "engine/ui/Button.h"
#include "foundation/framework/ViewElement.h"
#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/ColorData.h"

void UpgradeButton::Init() {
    _text = *Node().FindInChildren<engine::Label>();
    Node().Get<engine::Button>()->OnClick.Forward(*this, OnClick);

    ViewElement<engine::Image> images;
    images.InitViewElement(Node());
    _btnImg = Node().Get<engine::Image>();
    _maxLevelIcon = *images.GetElement("Image/MaxIcon");

    // The badge is optional: it listens to `_isUpgrade`, so `SetUpgrade` needs no check for it.
    if (auto badge = Node().FindInChildren<AlarmIcon>(engine::Search::All))
        _isUpgrade.Changes().Connect(*badge, &AlarmIcon::SetAlarm);
}

void UpgradeButton::SetCost(CostType costType, int cost, int curLevel, int maxLevel, const std::string& upgradeValue,
                            int textType) {
    _costType = costType;
    _costValue = cost;
    // Set before the refresh, which reads it. At level 5 of 5 it is false, and the button stays
    // grey whatever the balance.
    _isBelowMaxLevel = curLevel < maxLevel;
    UpdateUserData();
    SetMaxLevel(_isBelowMaxLevel);
    _text->SetText(
        TextManager::GetInstance()->GetCostTextType(textType, static_cast<int>(costType), cost, upgradeValue));
    _userdataSubscribeDispose =
        UserData::IntData().SubscribeValue(*this, UserData::GetCostKey(costType), [this] { UpdateUserData(); });
}

void UpgradeButton::SetUpgrade(bool isUpgrade) {
    _btnImg->SetColor(isUpgrade ? ColorData::ButtonColor(ColorData::ButtonColorType::Mint)
                                : ColorData::CommonDisablePanelColor());
    _text->SetColor(isUpgrade ? engine::Color::White() : ColorData::CommonTextColor());
    _isUpgrade.Set(isUpgrade);
}

void UpgradeButton::SetMaxLevel(bool isMaxLevel) {
    _maxLevelIcon->Node().SetActive(!isMaxLevel);
    _text->Node().SetActive(isMaxLevel);
}

void UpgradeButton::UpdateUserData() {
    SetUpgrade(_isBelowMaxLevel && UserData::HasCost(_costType, _costValue));
}
