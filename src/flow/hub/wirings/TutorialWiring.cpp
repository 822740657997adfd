/*
 * Carries out the tutorial by answering requests from the tutorial view. Requests lead to the
 * Teach methods, which set highlights and limits on input and wait for the player to reach a goal;
 * this raises OnCompleteTutorialNumber or changes the view's tutorial value. Limits outlive the
 * step that sets them: disabled touches, locked zoom and stopped time last until a later step or
 * EndTutorial lifts them, so the order of the steps matters.
 */
#include "battle/camera/CameraController.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/input/GameInputController.h"
#include "progression/supply/SupplyShipView.h"
#include "progression/tutorial/TutorialView.h"
#include "screens/bars/BottomUiView.h"
#include "screens/popups/CommonRewardView.h"

using Ring = ExpandMenuView::ExpandMenuScrollType;

namespace {

constexpr engine::Vec2 kPairPositions[] = {{-400.0f, -500.0f}, {400.0f, -500.0f}};
/// From the menu button, on the canvas.
constexpr engine::Vec2 kRingDrag[] = {{250.0f, 100.0f}, {100.0f, 250.0f}};

/// A step makes its request before it is announced, so its own announcement is skipped.
engine::Stream<int> NextStep(const TutorialView& tutorial) {
    // If step 4 makes the request, its own announcement is skipped and that of step 5 is
    // delivered. Without the skip, a TakeUntil on this stream would stop before the player had
    // done anything.
    return tutorial.OnNextQuest.Events().Skip(1).First();
}

template <class... Args>
void FinishStepOn(const engine::Stream<Args...>& goal, TutorialView& tutorial) {
    // First lets a goal count once, so a second click on the same button doesn't complete the
    // following step too.
    goal.First().Connect(tutorial, [&tutorial] { tutorial.OnCompleteTutorialNumber.Raise(); });
}

}  // namespace

void Game_GalageManager::AddTutorialEvent() {
    auto& tutorial = View<TutorialView>("View/Tutorial");
    // For requests that are answered a single time: First drops any repeat. The answer is a member
    // function pointer, called on this manager.
    const auto once = [this, &tutorial](const auto& request, void (Game_GalageManager::*answer)(TutorialView&)) {
        request.Events().First().Connect(*this, [this, &tutorial, answer] { (this->*answer)(tutorial); });
    };

    // Connected without First, like the button and merge requests below, so a repeated request is
    // answered again.
    tutorial.OnCreateFighterTutorial.Connect(*this, [this, &tutorial] { TeachCreating(tutorial); });
    tutorial.OnQuestButtonTouchTutorial.Connect(*this, [this, &tutorial](const std::string& path) {
        FinishStepOn(View<CommonRewardView>("View/CommonReward").GetButton(path)->OnClick.Events(), tutorial);
    });
    tutorial.OnMergeFighterTutorial.Connect(*this, [this, &tutorial] { TeachMerging(tutorial); });
    once(tutorial.OnCreate10thMergeFighter, &Game_GalageManager::TeachTopGradeMerging);
    once(tutorial.OnClickSupplyBox, &Game_GalageManager::TeachSupplyShip);
    once(tutorial.OnHighlightMenu, &Game_GalageManager::TeachMenu);
    once(tutorial.OnDragMenu, &Game_GalageManager::TeachTurningMenu);
    tutorial.OnCompleteTutorial.Events().First().Connect(*this, &Game_GalageManager::EndTutorial);
    tutorial.OnCreateSupplyBox.Events().First().Connect(*this, [this, &tutorial] {
        // The wait has to be in place before the ship is created, or the creation event could pass
        // unseen.
        FollowNextSupplyShip(tutorial);
        PlayerMgr->CreateSupplyShip({0.0f, 0.0f});
    });
}

void Game_GalageManager::TeachCreating(TutorialView& tutorial) {
    _camController->DisableZoom();
    PlayerMgr->OnCreateMergeFighter.Events()
        .TakeUntil(NextStep(tutorial))
        .Connect(tutorial, &TutorialView::AddTutorialValue);
    // Merge airplanes can be touched again from TeachMerging on; kAirplane stays disabled until
    // EndTutorial.
    _gameInputController->DisableInput(TouchTag::kMergeAirplane);
    _gameInputController->DisableInput(TouchTag::kAirplane);
}

void Game_GalageManager::TeachMerging(TutorialView& tutorial) {
    PresentPair(tutorial, 0);
    PlayerMgr->OnMerge.Events().TakeUntil(NextStep(tutorial)).Connect(tutorial, &TutorialView::AddTutorialValue);
    _gameInputController->EnableInput(TouchTag::kMergeAirplane);
}

void Game_GalageManager::TeachTopGradeMerging(TutorialView& tutorial) {
    PresentPair(tutorial, MergeObject::kTopGrade);
    // Time stands still from here until TeachSupplyShip sets the scale back to 1.
    engine::Time::SetScale(0.0f);
    // Any other pair makes no supply ship, which the next step cannot do without.
    PlayerMgr->OnMerge.Events()
        .Where([](const Player& fighter) { return fighter.MergeIndex == MergeObject::kTopGrade; })
        .TakeUntil(NextStep(tutorial))
        .Connect(tutorial, &TutorialView::DecreaseTutorialValue);
    // Connected during this step, since the merge that ends it is what brings the ship.
    FollowNextSupplyShip(tutorial);
}

// Whichever of the two is not on the board is created: a resumed step may find them merged already.
void Game_GalageManager::PresentPair(TutorialView& tutorial, int grade) {
    for (int i = 0; i < std::ssize(kPairPositions); ++i) {
        // With one fighter of the grade on the board, i = 0 finds it and i = 1 creates the second
        // at (400, -500). The dereference below relies on a created fighter being found under
        // index i at once.
        if (!PlayerMgr->GetPlayer(grade, i)) PlayerMgr->CreateMergeFighter(grade, kPairPositions[i], true);
        Player& fighter = *PlayerMgr->GetPlayer(grade, i);
        fighter.SetReturnPlayer(true);
        // Dividing by the canvas scale turns the board position into canvas units: 300 at a scale
        // of 1.5 becomes 200.
        tutorial.SetHighlightPosition(i, fighter.BoardPosition() / _gameView->CanvasScale());
    }
    tutorial.SetFingerDragAnimation();
    // Takes back the SetReturnPlayer(true) given to the pair above as soon as the next step is
    // announced.
    NextStep(tutorial).Connect(*this, [this] { PlayerMgr->SetReturnPlayers(false); });
}

void Game_GalageManager::FollowNextSupplyShip(TutorialView& tutorial) {
    // First limits this to the next ship; later ones are not followed.
    PlayerMgr->OnCreateSupplyShip.Events().First().Connect(*this, [this, &tutorial](SupplyShip& ship) {
        tutorial.FollowSupplyBox(ship.Node(), _gameView->CanvasScale());
    });
}

void Game_GalageManager::TeachSupplyShip(TutorialView& tutorial) {
    engine::Time::SetScale(1.0f);
    auto& view = View<SupplyShipView>("View/SupplyShip");
    // Rewards are prepared in index order, starting at 0, before the press on the ship is waited
    // for.
    for (int n = 0; n < TutorialView::kRewardCount; ++n) view.PrepareReward(TutorialView::GetTutorialReward(n));
    FinishStepOn(view.GetButton("Button/Close")->OnClick.Events(), tutorial);
    _gameInputController->OnPressedDownSupplyShip.Events().First().Connect(tutorial, &TutorialView::DisableAll);
    // Merging is blocked again, this time until EndTutorial.
    _gameInputController->DisableInput(TouchTag::kMergeAirplane);
}

void Game_GalageManager::TeachMenu(TutorialView& tutorial) {
    auto& bar = View<BottomUiView>("View/Bottom");
    auto& menu = View<ExpandMenuView>("View/ExpandMenu");
    FinishStepOn(bar.GetButton("Button/Menu")->OnClick.Events(), tutorial);
    menu.GetCircleScroll(Ring::In)->SetInteractable(false);
    // Auto close and IsShowView stay off through the following steps, until EndTutorial turns them
    // on.
    bar.SetIsAutoClose(false);
    menu.IsShowView = false;
}

void Game_GalageManager::TeachTurningMenu(TutorialView& tutorial) {
    const auto ring = View<ExpandMenuView>("View/ExpandMenu").GetCircleScroll(Ring::Out);
    // Only a scroll with a positive direction reaches the goal; turning the ring the other way
    // leaves the step open.
    FinishStepOn(ring->OnScroll.Events().Where([](int direction) { return direction > 0; }), tutorial);
    const engine::Vec2 button = View<BottomUiView>("View/Bottom").GetButton("Button/Menu")->Node().LocalPosition();
    // Both points are offsets from the menu button, so the finger's path moves with it. A button
    // at (-50, 40) gives (200, 140) and (50, 290).
    for (int i = 0; i < std::ssize(kRingDrag); ++i) tutorial.SetHighlightPosition(i, button + kRingDrag[i]);
    tutorial.SetFingerDragAnimation();
}

// Hands control back to the player by lifting what the steps left in force: the touch tags, the
// zoom, and the bar and menu flags. It needs no knowledge of which step came last.
void Game_GalageManager::EndTutorial() {
    PlayerMgr->SetReturnPlayers(false);
    View<BottomUiView>("View/Bottom").SetIsAutoClose(true);
    View<ExpandMenuView>("View/ExpandMenu").IsShowView = true;
    _gameInputController->EnableInput(TouchTag::kMergeAirplane);
    _gameInputController->EnableInput(TouchTag::kAirplane);
    _camController->EnableZoom();
}
