/*
 * Joins a row's icon and texts to an `UpgradeButton` and makes the purchase when that is clicked.
 * `SetCost` keeps the price here for paying and hands it to the button for display, while the
 * button holds the level check that `Price` and `ClickUpgrade` rely on.
 */
#include "screens/upgrade/UpgradeElement.h"

#include "foundation/player/UserData.h"

void UpgradeElement::Init() {
    UpgradeElementBase::Init();
    _iconImg = FixedSizeImage::InitOn(*GetImage("Image/Icon"));
    _upgradeBtn = GetButton("Button/Upgrade")->Node().Get<UpgradeButton>();
    _upgradeBtn->Init();
    // Each label is found by the name of its enum value, so renaming one means renaming its node
    // too. `End` only bounds the loop.
    for (int i = 0; i < static_cast<int>(UpgradeElementTextType::End); ++i) {
        auto type = static_cast<UpgradeElementTextType>(i);
        _texts[type] = *GetText(fmt::format("Text/{}", engine::EnumName(type)));
    }
    _upgradeBtn->OnClick.Connect(*this, &UpgradeElement::ClickUpgrade);
}

void UpgradeElement::SetCost(CostType costType, int costValue, int curLevel, int maxLevel,
                             const std::string& upgradeValue, int textType) {
    _costType = costType;
    _costValue = costValue;
    _upgradeBtn->SetCost(costType, costValue, curLevel, maxLevel, upgradeValue, textType);
}

std::optional<CostData> UpgradeElement::Price() const {
    if (!_upgradeBtn->IsBelowMaxLevel()) return std::nullopt;
    return CostData{_costType, _costValue};
}

void UpgradeElement::ClickUpgrade() {
    if (!_upgradeBtn->IsBelowMaxLevel()) return;
    if (UserData::HasCost(_costType, _costValue)) {
        // Paid before the signal, since a listener may call `SetCost` for the next level and
        // overwrite these fields.
        UserData::UsedUserData(_costType, _costValue);
        OnSuccessUpgrade.Raise();
    } else {
        OnFailedUpgrade.Raise(CostData::GetViewType(_costType));
    }
}
