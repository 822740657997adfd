#pragma once

#include "foundation/framework/ViewElement.h"
#include "screens/popups/Popup.h"

namespace Qz {

/// A first scene that goes on once both of its agreements have been ticked. A tick counts even if
/// it is taken back.
class AgreeScene : public engine::Component {
private:
    void Awake() override;
    void Update() override;
    void SetWhenTicked(const std::string& path, bool& agreement);
    bool HasAgreedToBoth() const { return _agreeUse && _agreeInfo; }
    void ShowPopup();
    void ChangeScene();

    bool _agreeUse = false;
    bool _agreeInfo = false;
    engine::Handle<Popup> _agreePopup;
    ViewElement<engine::Node> _objElements;

    ENGINE_FIELDS(engine::Component, _agreePopup)
};

}  // namespace Qz
