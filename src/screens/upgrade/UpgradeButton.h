#pragma once

#include <string>

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/records/CostData.h"

/// The price button of an upgrade row. It is mint, with its badge lit, while the player can afford
/// the next level, and shows an icon in place of the price when there is none.
class UpgradeButton : public engine::Component {
public:
    /// Every click, whatever the button looks like.
    engine::Signal<> OnClick;

    void Init();

    /// `textType` picks a layout of `TextManager::GetCostTextType`, which may show `upgradeValue`.
    void SetCost(CostType costType, int cost, int curLevel, int maxLevel, const std::string& upgradeValue,
                 int textType);
    void SetUpgrade(bool isUpgrade);
    /// Mind the name: true shows the price, and false the icon of the top level.
    void SetMaxLevel(bool isMaxLevel);
    void UpdateUserData();

    bool IsBelowMaxLevel() const { return _isBelowMaxLevel; }
    engine::Node& BtnRect() const { return Node(); }

private:
    engine::Observable<bool> _isUpgrade;
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Image> _btnImg;
    engine::Handle<engine::Image> _maxLevelIcon;
    CostType _costType{};
    int _costValue = 0;
    bool _isBelowMaxLevel = false;
    engine::Subscription _userdataSubscribeDispose;
};
