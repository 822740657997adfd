#include "platform/Dialog.h"

#include "platform/Device.h"

namespace platform {

void Dialog::Awake() {
    Node().KeepAcrossScenes();
    _close->OnClick.Connect(*this, [this] { Node().Destroy(); });
}

void DamagedSaveDialog::Show(const std::string& keptAs) {
    engine::Template::Find("platform/DamagedSave").Instantiate<DamagedSaveDialog>()->_fileName->SetText(keptAs);
}

void KoreanText::Awake() {
    if (Device::Language() == "ko") Node().Get<engine::Label>()->SetText(_text);
}

}  // namespace platform
