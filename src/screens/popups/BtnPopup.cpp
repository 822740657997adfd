/*
 * Prepares one popup for repeated use: each Init replaces the title, the OK handler and the button
 * layout, while Cancel is connected once in Awake.
 */
#include "screens/popups/BtnPopup.h"

#include "engine/input/Input.h"

namespace {

void SetAnchoredX(engine::Node& node, float x) {
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

}  // namespace

void BtnPopup::Awake() {
    _defaultFontSize = TitleFontSize();
    _cancelBtn->OnClick.Connect(*this, &BtnPopup::Cancel);
}

void BtnPopup::Update() {
    if (!engine::Input::KeyHeld(engine::Key::Back)) return;
    Node().SetActive(false);
    SetIsActive(false);
}

void BtnPopup::Init(bool isShowCancelBtn, std::string titleText, std::function<void()> onClickOkBtn) {
    // Read only once, before the button may be moved to 0; a later call would otherwise take 0 for
    // the authored place.
    if (!_defaultXpos) _defaultXpos = _okBtn->Node().AnchoredPosition().x;
    SetTitleText(std::move(titleText));
    // Drops the previous use's handler, so that one click does not run both.
    _okBtn->OnClick.Clear();
    if (onClickOkBtn) _okBtn->OnClick.Connect(*this, std::move(onClickOkBtn));

    _cancelBtn->Node().SetActive(isShowCancelBtn);
    SetAnchoredX(_okBtn->Node(), isShowCancelBtn ? *_defaultXpos : 0.0f);
    // Cancel mirrors OK: with OK at 120 it stands at -120.
    if (isShowCancelBtn) SetAnchoredX(_cancelBtn->Node(), -*_defaultXpos);
}

void BtnPopup::SetIsActive(bool isActive) {
    engine::After(*this, kActiveLagSeconds, [this, isActive] { _isActive = isActive; });
}

void BtnPopup::Cancel() {
    Node().SetActive(false);
    SetTitleFontSize(_defaultFontSize);
    OnClosePopup.Raise();
}
