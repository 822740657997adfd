#pragma once

#include "engine/ui/CanvasGroup.h"
#include "screens/views/GameViewBase.h"

/// The root of the game screen. Beyond its views' requests, it links their badges and carries out
/// what the tutorial and the quest guidance ask of other views.
class MainGameView : public GameViewBase {
public:
    engine::Task<> Init() override;

    /// Lets news inside a screen light its menu icon, and that the menu button.
    void InitAlarm();
    void SetInteractiveCanvas(bool interactive) { _defaultCanvas->SetInteractable(interactive); }
    /// World units for each canvas unit.
    engine::Vec2 CanvasScale() const { return _rectTransform->LocalScale(); }

private:
    engine::Handle<engine::CanvasGroup> _defaultCanvas;
    engine::Handle<engine::Node> _rectTransform;

    ENGINE_FIELDS(GameViewBase, _defaultCanvas)
};
