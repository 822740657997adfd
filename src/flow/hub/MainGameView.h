#pragma once

#include "engine/ui/CanvasGroup.h"
#include "progression/quests/QuestHighlightData.h"
#include "screens/views/GameViewBase.h"

class QuestView;
class TutorialView;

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

    // A view or element that is not there is logged, and nothing happens.
    void SetInteractableAllButtonInView(const std::string& viewName, bool isInteractable);
    void SetInteractableButtonInView(const std::string& viewName, const std::string& buttonPath, bool isInteractable);
    /// Switches the button on, and puts the tutorial's pointer on it.
    void HighlightButton(const std::string& viewName, const std::string& buttonPath);
    /// Tells the quest panel where the element is.
    void HighlightElement(const QuestHighlightData& data);

private:
    void InitTutorialView();
    void InitQuestView();
    engine::Vec2 CentreOnCanvas(const engine::Node& element) const;

    engine::Handle<TutorialView> _tutorialView;
    engine::Handle<QuestView> _questView;
    engine::Handle<engine::CanvasGroup> _defaultCanvas;
    engine::Handle<engine::Node> _rectTransform;

    ENGINE_FIELDS(GameViewBase, _defaultCanvas)
};
