/*
 * Shows the message for a CommonViewType. Saving also hides the close button and waits for the
 * service's success, its failure or a timeout; the first of them goes to SetSaveText, which hides
 * the node 2 seconds later.
 */
#include "screens/popups/CommonView.h"

#include "foundation/text/TextManager.h"
#include "services/cloud/GpgsManager.h"

engine::Task<> CommonView::Init() {
    co_await DefaultUiView::Init();
    _message = *GetText("Text/Message");
    _panel = *GetObject("Object/Panel");
    _closeBtn = *GetButton("Button/Close");
    Localize("Text/Close", kCloseText);
}

void CommonView::OnEnable() {
    if (_panel) BounceView(*_panel);
}

void CommonView::SetType(CommonViewType type) {
    ShowMessage(type);
    bool isSaving = type == CommonViewType::Saving;
    if (isSaving) AwaitSaveResult();
    // Set for every type, so a button hidden by a save returns with the next message.
    _closeBtn->Node().SetActive(!isSaving);
}

void CommonView::SetSaveText(bool isComplete) {
    ShowMessage(isComplete ? CommonViewType::CompleteSave : CommonViewType::FailedSave);
    engine::After(*this, kSaveResultSeconds, [this] { Node().SetActive(false); });
}

void CommonView::ShowMessage(CommonViewType type) {
    _message->SetText(TextManager::GetInstance()->GetCommonText(type));
}

void CommonView::AwaitSaveResult() {
    auto games = GpgsManager::GetInstance();
    auto saved = games->OnCompleteSaveData.Events().Select([] { return true; });
    // Silence counts as a failure, since nothing else could close the popup.
    auto failed =
        games->OnFailedSaveData.Events().Merge(engine::Seconds(kSaveTimeoutSeconds)).Select([] { return false; });
    // First ends the wait after one result: if 10 seconds of silence were reported as a failure, a
    // success in the 11th no longer changes the message.
    saved.Merge(failed).First().Connect(*this, &CommonView::SetSaveText);
}
