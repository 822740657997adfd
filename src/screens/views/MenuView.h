#pragma once

#include <string>
#include <vector>

#include "screens/views/DefaultUiView.h"
#include "screens/widgets/AlarmIcon.h"
#include "screens/widgets/ColorData.h"

/// A screen with tabs, which always opens on the first. With the menu name "Shop", tab 0 is
/// "Button/Shop0" with the label "Text/ShopBtn0", and shows "Object/ShopPanel0".
class MenuView : public DefaultUiView {
public:
    engine::Task<> Init() override;

    void ClickMenuButton(int btnIndex);
    void ChangeCurrentPanelBtnColorDisable();
    /// Lets the badges inside each panel light the badge of its tab.
    void InitAlarm();
    virtual void OnShowPanel(int /*panelIndex*/) {}

protected:
    void OnDisable() override;

    ColorData::ButtonColorType _panelColorType = ColorData::ButtonColorType::Mint;
    int _panelCount = 2;
    std::string _menuName;
    /// The subclass then fills `_eachBtnColors`, right after awaiting `Init`.
    bool _isEachBtnColor = false;
    bool _hasPanelBtnText = true;
    bool _isChangeBtnColor = true;
    std::vector<engine::Handle<engine::Button>> _panelBtns;
    std::vector<engine::Handle<AlarmIcon>> _panelBtnAlarms;
    std::vector<engine::Handle<engine::Node>> _panels;
    std::vector<engine::Color> _eachBtnColors;
    std::vector<engine::Handle<engine::Label>> _panelTexts;
    int _curPanelIndex = 0;

    ENGINE_FIELDS(DefaultUiView, _panelColorType, _panelCount, _menuName, _isEachBtnColor, _hasPanelBtnText,
                  _isChangeBtnColor)
};
