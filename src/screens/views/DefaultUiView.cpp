/*
 * Fills a screen's path registers from its node tree and works on what they hold: buttons are
 * enabled one by one or together, labels get localized text. `Init` must run before any lookup by
 * path, since the getters read only what it has registered.
 */
#include "screens/views/DefaultUiView.h"

#include "foundation/text/TextManager.h"

engine::Task<> DefaultUiView::Init() {
    _imgElements.InitViewElement(Node());
    _textElements.InitViewElement(Node());
    _btnElements.InitViewElement(Node());
    _objElements.InitViewElement(Node());
    // Closing is no more than hiding the node. `UiView::OnDisable` then asks for the backdrop to
    // go, if the view has one.
    if (_isHaveCloseButton) GetButton("Button/Close")->OnClick.Connect(*this, [this] { Node().SetActive(false); });
    co_return;
}

void DefaultUiView::SetInteractableAllButton(bool interactable) {
    for (const auto& button : _btnElements.GetValues()) button->SetInteractable(interactable);
    // Records the last call for all buttons. `SetInteractableButton` leaves it alone, so single
    // buttons may differ from it.
    _isInteractableBtn = interactable;
}

void DefaultUiView::SetInteractableButton(const std::string& buttonName, bool interactable) {
    if (_btnElements.Contains(buttonName)) GetButton(buttonName)->SetInteractable(interactable);
}

void DefaultUiView::Localize(const std::string& path, int textId) const {
    GetText(path)->SetText(TextManager::GetInstance()->GetLocalizeText(textId));
}

engine::Tween DefaultUiView::BounceView(engine::Node& node) {
    constexpr float kBounceSeconds = 0.5f;
    // The node is shrunk here, not by the tween, so it cannot be seen at full size before the
    // first step.
    node.SetLocalScale(0.0f);
    return engine::tween::Scale(node, 1.0f, kBounceSeconds).SetEase(engine::Ease::OutBounce);
}
