/*
 * Puts a Yes/No question and returns the answer by signal. Yes raises OnClickYesBtn with the code
 * from SetType and hides the node; OnDisable then raises OnClose, as for any other way of hiding.
 */
#include "screens/popups/CommonSelectView.h"

#include "foundation/text/TextManager.h"

engine::Task<> CommonSelectView::Init() {
    co_await DefaultUiView::Init();
    _message = *GetText("Text/Message");
    GetButton("Button/Yes")->OnClick.Connect(*this, &CommonSelectView::OnClickYesButton);
    Localize("Text/Yes", kYesText);
    Localize("Text/No", kNoText);
}

void CommonSelectView::Show(CommonSelectViewType type, int code) {
    Node().SetActive(true);
    SetType(type, code);
}

void CommonSelectView::SetType(CommonSelectViewType type, int code) {
    _selectViewType = type;
    _code = code;
    std::string question = TextManager::GetInstance()->GetCommonSelectText(_selectViewType);
    if (!question.empty()) _message->SetText(std::move(question));
}

void CommonSelectView::OnClickYesButton() {
    // Raised before the node is hidden, so listeners hear the Yes ahead of OnClose.
    OnClickYesBtn.Raise(_code);
    Node().SetActive(false);
}

void CommonSelectView::OnDisable() {
    DefaultUiView::OnDisable();
    OnClose.Raise(kNoCode);
}
