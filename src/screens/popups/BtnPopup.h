#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// A popup with a title, an OK button and an optional cancel button. The back key closes it.
class BtnPopup : public engine::Component {
public:
    /// Raised by the cancel button only.
    engine::Signal<> OnClosePopup;

    /// OK only runs `onClickOkBtn`, which decides whether the popup closes.
    void Init(bool isShowCancelBtn, std::string titleText, std::function<void()> onClickOkBtn);

    /// Lags a little, so that the key press that closed the popup is not also taken by the screen behind.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive);

    void SetTitleText(std::string text) { _titleText->SetText(std::move(text)); }
    float TitleFontSize() const { return _titleText->FontSize(); }
    void SetTitleFontSize(float size) { _titleText->SetFontSize(size); }

private:
    static constexpr float kActiveLagSeconds = 0.1f;

    void Awake() override;
    void OnEnable() override { SetIsActive(true); }
    void Update() override;
    void Cancel();

    engine::Handle<engine::Button> _okBtn;
    engine::Handle<engine::Button> _cancelBtn;
    engine::Handle<engine::Label> _titleText;
    std::optional<float> _defaultXpos;
    float _defaultFontSize = 0.0f;
    bool _isActive = false;

    ENGINE_FIELDS(engine::Component, _okBtn, _cancelBtn, _titleText)
};
