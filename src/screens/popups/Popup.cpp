/*
 * Shows its node and hides it again, at once or by a timer.
 */
#include "screens/popups/Popup.h"

#include "engine/input/Input.h"

void Popup::Awake() {
    PopupText = Node().FindInChildren<engine::Label>();
}

void Popup::Update() {
    if (engine::Input::KeyHeld(engine::Key::Back)) ClosePopup(0.0f);
}

void Popup::ShowPopup(float duration) {
    Node().SetActive(true);
    // With 0 it stays open until ClosePopup or the back key hides it.
    if (duration > 0.0f) ClosePopup(duration);
}

void Popup::ClosePopup(float duration) {
    if (duration > 0.0f) {
        engine::After(*this, duration, [this] { Node().SetActive(false); });
    } else {
        Node().SetActive(false);
    }
}
