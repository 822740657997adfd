/*
 * Carries a panel from its template to its close button, whose click calls the subclass's hook and
 * then destroys the node.
 */
#include "platform/Dialog.h"

#include "platform/Device.h"
#include "platform/Preferences.h"

namespace platform {

void Dialog::Awake() {
    Node().KeepAcrossScenes();
    _close->OnClick.Connect(*this, [this] {
        // Must come before `Destroy`, since an override may read members, as `DamagedSaveDialog`
        // reads `_keptAs`.
        OnClose();
        Node().Destroy();
    });
}

void DamagedSaveDialog::Show(const std::string& keptAs) {
    auto dialog = engine::Template::Find("platform/DamagedSave").Instantiate<DamagedSaveDialog>();
    dialog->_fileName->SetText(keptAs);
    dialog->_keptAs = keptAs;
}

void DamagedSaveDialog::OnClose() {
    Preferences::SettleNotice(_keptAs);
}

void KoreanText::Awake() {
    if (Device::Language() == "ko") Node().Get<engine::Label>()->SetText(_text);
}

}  // namespace platform
