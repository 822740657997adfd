/*
 * Builds the tabs of a menu from numbered paths and switches between their panels. `Init` fills
 * lists that share one index, so entry i of each belongs to tab i, and `ClickMenuButton` uses that
 * index to restyle the old and new tab and swap their panels. `InitAlarm` needs the lists filled,
 * and hiding the view goes through the same click path to return to tab 0.
 */
#include "screens/views/MenuView.h"

engine::Task<> MenuView::Init() {
    co_await DefaultUiView::Init();
    for (int i = 0; i < _panelCount; ++i) {
        engine::Node& panel = *GetObject(fmt::format("Object/{}Panel{}", _menuName, i));
        engine::Button& button = *GetButton(fmt::format("Button/{}{}", _menuName, i));
        button.OnClick.Connect(*this, [this, i] { ClickMenuButton(i); });
        // The search includes inactive badges, as a badge that is off has an inactive node.
        _panelBtnAlarms.push_back(button.Node().FindInChildren<AlarmIcon>(engine::Search::All));
        _panelBtns.emplace_back(button);
        _panels.emplace_back(panel);
        if (_hasPanelBtnText) _panelTexts.emplace_back(*GetText(fmt::format("Text/{}Btn{}", _menuName, i)));
    }
}

void MenuView::ClickMenuButton(int btnIndex) {
    // Must come before `_curPanelIndex` changes, since it greys the tab that index names. A click
    // on the current tab skips it.
    if (btnIndex != _curPanelIndex) ChangeCurrentPanelBtnColorDisable();
    if (_isChangeBtnColor) {
        // With colours per tab, `at` throws if the subclass supplied fewer colours than there are
        // tabs.
        const engine::Color color =
            _isEachBtnColor ? _eachBtnColors.at(btnIndex) : ColorData::ButtonColor(_panelColorType);
        _panelBtns.at(btnIndex)->TargetGraphic()->SetColor(color);
    }
    if (_hasPanelBtnText) {
        // Old before new, here and for the panels: when both are the same tab, the second call
        // wins and it ends up white and shown.
        _panelTexts.at(_curPanelIndex)->SetColor(ColorData::CommonTextColor());
        _panelTexts.at(btnIndex)->SetColor(engine::Color::White());
    }
    _panels.at(_curPanelIndex)->SetActive(false);
    _panels.at(btnIndex)->SetActive(true);
    _curPanelIndex = btnIndex;
}

void MenuView::ChangeCurrentPanelBtnColorDisable() {
    if (_isChangeBtnColor && _curPanelIndex >= 0)
        _panelBtns.at(_curPanelIndex)->TargetGraphic()->SetColor(ColorData::CommonDisablePanelColor());
}

void MenuView::InitAlarm() {
    for (std::size_t i = 0; i < _panels.size(); ++i) _panelBtnAlarms[i]->SetChildAlarmTransform(*_panels[i]);
}

void MenuView::OnDisable() {
    DefaultUiView::OnDisable();
    // A view can be hidden before it has been set up.
    if (!_panels.empty()) ClickMenuButton(0);
}
