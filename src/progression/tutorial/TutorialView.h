#pragma once

#include <array>

#include "progression/tutorial/TutorialStep.h"
#include "progression/tutorial/Typewriter.h"
#include "screens/views/DefaultUiView.h"
#include "screens/widgets/guidance/HighlightElement.h"

/// A message: a row of "Tutorial.json".
struct TutorialData {
    int index = 0;
    std::string tutorialDescription;
    int questKey = 0;

    ENGINE_RECORD(index, tutorialDescription, questKey)
};

/// The overlay that leads a new player through the first minutes. It knows the steps, their messages
/// and their pointers; whatever a step needs of the game, it asks for through these signals. The step
/// and its counter are saved, so that it goes on after a restart. Taps pass through it.
class TutorialView : public DefaultUiView {
public:
    /// A step has begun, after its own request below.
    engine::Signal<int> OnNextQuest;
    /// Raised by whoever sees that the current step's goal is met.
    engine::Signal<> OnCompleteTutorialNumber;

    engine::Signal<> OnCreateFighterTutorial;
    /// The step ends with a click on the reward popup's button of that path.
    engine::Signal<const std::string&> OnQuestButtonTouchTutorial;
    engine::Signal<> OnMergeFighterTutorial;
    /// Carries the counter, which is 0 unless the step is resumed.
    engine::Signal<int> OnCreate10thMergeFighter;
    engine::Signal<> OnClickSupplyBox;
    /// Supply ships are not saved, so a resumed step needs a new one.
    engine::Signal<> OnCreateSupplyBox;
    engine::Signal<> OnHighlightMenu;
    engine::Signal<> OnDragMenu;
    engine::Signal<> OnCompleteTutorial;

    // For the scene's root. Each names a view first.
    /// Enable that button, and put highlight 0 on it. Raised again each frame while a step points at it.
    engine::Signal<const std::string&, const std::string&> OnHighlightButton;
    engine::Signal<const std::string&, bool> OnSetInteractableAllButton;
    engine::Signal<const std::string&, const std::string&, bool> OnSetInteractableButton;

    engine::Task<> Init() override;

    /// Starts or resumes the tutorial, unless it has been finished.
    void TutorialCheck();
    /// Begins the stored step.
    void NextTutorial();
    void CompleteTutorial();
    void AddTutorialValue() { _tutorialValue.Set(_tutorialValue.Value() + 1); }
    void DecreaseTutorialValue() { _tutorialValue.Set(_tutorialValue.Value() - 1); }

    /// `point` is on the canvas.
    void SetHighlightPosition(int index, engine::Vec2 point) { _highlightElements.at(index)->SetPosition(point); }
    /// From highlight 0 to highlight 1.
    void SetFingerDragAnimation();
    /// Until the next step. `scale` is the canvas's.
    void FollowSupplyBox(engine::Node& ship, engine::Vec2 scale);
    void DisableAll();

    /// The gifts in the tutorial's supply ship, from 0.
    static RewardData GetTutorialReward(int n);
    static constexpr int kRewardCount = 3;

private:
    void ShowMessage(TutorialStep step);
    void BeginStep(TutorialStep step);
    void BeginCreating();
    void BeginClaiming();
    void BeginMerging();
    void BeginOpeningMenu();
    void BeginMenuEntry(const std::string& entry);
    void BeginMenuEntryAfterPause(const std::string& entry);
    void Finish();
    /// Keeps highlight 0 on the button until the step ends.
    void PointAt(const std::string& view, const std::string& button,
                 engine::Vec2 fingerRest = HighlightElement::kFingerRest);
    void WaitForPress();
    void WaitForCount(int count);

    HighlightElement& Pointer() const { return *_highlightElements[0]; }
    HighlightElement& DragTarget() const { return *_highlightElements[1]; }

    engine::OrderedMap<int, TutorialData> _tutorialDatas;
    engine::Handle<engine::Label> _explanationText;
    std::array<engine::Handle<HighlightElement>, 2> _highlightElements;
    engine::Handle<engine::Node> _maskedImg;
    engine::Handle<engine::Node> _messageBox;
    Typewriter _typewriter;
    engine::Observable<int> _tutorialValue;
    /// Owns the current step's waits.
    engine::Lifetime _step;
};
