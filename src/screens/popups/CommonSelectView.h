#pragma once

#include "screens/views/DefaultUiView.h"

/// The Yes/No popup. Hiding it in any other way than by Yes is the answer No.
class CommonSelectView : public DefaultUiView {
public:
    static constexpr int kNoCode = -1;

    /// The question's code.
    engine::Signal<int> OnClickYesBtn;
    /// Raised with `kNoCode` whenever the popup is hidden, also after a Yes.
    engine::Signal<int> OnClose;

    engine::Task<> Init() override;

    void Show(CommonSelectViewType type, int code);
    /// A type that has no question leaves the message as it is.
    void SetType(CommonSelectViewType type, int code);
    void OnClickYesButton();

private:
    static constexpr int kYesText = 923;
    static constexpr int kNoText = 924;

    void OnDisable() override;

    engine::Handle<engine::Label> _message;
    CommonSelectViewType _selectViewType{};
    int _code = kNoCode;
};
