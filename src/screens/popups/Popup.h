#pragma once

#include "engine/Core.h"
#include "engine/ui/Label.h"

/// A plain popup that can show itself for a while, and that the back key closes.
class Popup : public engine::Component {
public:
    engine::Handle<engine::Label> PopupText;

    /// With a `duration` above 0 it closes after that many seconds, whatever is called meanwhile.
    void ShowPopup(float duration);
    /// After `duration` seconds; at once when that is 0.
    void ClosePopup(float duration);

private:
    void Awake() override;
    void Update() override;
};
