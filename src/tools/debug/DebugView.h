#pragma once

#include <functional>
#include <string>

#include "screens/views/DefaultUiView.h"

/// The cheat panel of the game screen, which is only there with `--debug-panel`. It adds currencies
/// by itself; everything else it asks of the hub.
class DebugView : public DefaultUiView {
public:
    /// With the grade, the position, and whether to save the board.
    engine::Signal<int, engine::Vec2, bool> OnClickCreateMergeAirplaneBtn;
    engine::Signal<> OnGetDebugRandomAnimal;
    engine::Signal<> OnGetDebugHomeObject;
    engine::Signal<> OnGetParts;
    /// Counted from 0, and not necessarily a stage that exists.
    engine::Signal<int> OnChangeStage;

    engine::Task<> Init() override;
    void AddDebugBtn(const std::string& btnName, std::string text, std::function<void()> clickAction);
    /// Slides the panel in, or out until only its tab shows.
    void SetActiveDebugView();

private:
    static constexpr int kGoldGift = 100000;
    static constexpr int kJewelGift = 10000;
    static constexpr float kSlideSeconds = 0.5f;

    void Awake() override;
    void AddCheatButtons();
    void ChangeStage();

    bool _isShowView = false;
    float _btnPositionY = 0.0f;
};
