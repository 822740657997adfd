#pragma once

#include "screens/views/DefaultUiView.h"

/// The message popup. For a cloud save it cannot be closed: it waits for the result, reports it and
/// goes away by itself.
class CommonView : public DefaultUiView {
public:
    engine::Task<> Init() override;

    void SetType(CommonViewType type);
    /// Reports how the save went, and hides the popup shortly after.
    void SetSaveText(bool isComplete);

private:
    static constexpr int kCloseText = 915;
    static constexpr float kSaveTimeoutSeconds = 10.0f;
    static constexpr float kSaveResultSeconds = 2.0f;

    void OnEnable() override;
    void ShowMessage(CommonViewType type);
    void AwaitSaveResult();

    engine::Handle<engine::Label> _message;
    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Button> _closeBtn;
};
