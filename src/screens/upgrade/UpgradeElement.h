#pragma once

#include <string>

#include "foundation/records/CommonViewType.h"
#include "screens/upgrade/UpgradeButton.h"
#include "screens/upgrade/UpgradeElementBase.h"
#include "screens/widgets/FixedSizeImage.h"

/// A row with an icon, four texts and a button that pays for its next level.
/// At the top level a click takes nothing and raises nothing.
class UpgradeElement : public UpgradeElementBase {
public:
    enum class UpgradeElementTextType { Main, Info, Level, Upgrade, End };

    /// Raised once the price has been paid.
    engine::Signal<> OnSuccessUpgrade;
    /// Raised with the message that names what is lacking.
    engine::Signal<CommonViewType> OnFailedUpgrade;

    void Init() override;

    /// See `UpgradeButton::SetCost`.
    void SetCost(CostType costType, int costValue, int curLevel, int maxLevel, const std::string& upgradeValue,
                 int textType);
    /// Nothing at the top level.
    std::optional<CostData> Price() const;
    void SetText(UpgradeElementTextType textType, std::string text) { _texts.At(textType)->SetText(std::move(text)); }
    void SetIconSprite(engine::Sprite sprite) { _iconImg->SetImageSprite(sprite); }

    engine::Vec2 AnchoredPos() const { return Node().AnchoredPosition(); }
    engine::Node& BtnRect() const { return _upgradeBtn->BtnRect(); }

private:
    void ClickUpgrade();

    engine::Handle<UpgradeButton> _upgradeBtn;
    engine::Handle<FixedSizeImage> _iconImg;
    engine::OrderedMap<UpgradeElementTextType, engine::Handle<engine::Label>> _texts;
};
