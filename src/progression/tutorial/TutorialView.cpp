/*
 * Leads a new player through the steps, one at a time. The stored step is the single source of
 * truth: `CompleteTutorial` advances it, and `NextTutorial` reads it back, ends what the last step
 * left running, shows the message and begins the new step. A step ends when
 * `OnCompleteTutorialNumber` is raised, by a press or a counter awaited here or by another holder
 * of the signal. Waits and repeated highlights belong to `_step`, so they stop together when the
 * step changes.
 */
#include "progression/tutorial/TutorialView.h"

#include "engine/input/Input.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "foundation/util/StringUtil.h"
#include "screens/widgets/CanvasUnits.h"
#include "services/analytics/FirebaseManager.h"

using namespace engine;

namespace {

const std::string kBottomView = "View/Bottom";
const std::string kTopView = "View/Top";
const std::string kQuestView = "View/Quest";
const std::string kMenuView = "View/ExpandMenu";
const std::string kCreateButton = "Button/MergeFighter";

constexpr float kStartDelay = 2.0f;
constexpr float kMenuSettleSeconds = 1.0f;
constexpr float kEnglishFontSize = 18.0f;
constexpr float kFontSize = 20.0f;
constexpr Vec2 kQuestPanelPoint{278.0f, 256.0f};
/// The ring's icons stand closer together than the finger's usual height above a spot, which would put
/// it on the ring's rim or on the icon above: over one it comes down onto the icon, as the quests' does.
constexpr Vec2 kOnMenuEntry{0.0f, 60.0f / kWorldUnitsPerCanvasUnit};
/// Fighters to create, and fighters that one merge consumes.
constexpr int kPair = 2;

TutorialStep StoredStep() {
    // A stored number outside the steps is pulled to the nearest one: -1 becomes `Welcome`, and 20
    // becomes `Done`.
    const int step = UserData::IntData().GetValue(UserKeys::kTutorialNum);
    return static_cast<TutorialStep>(std::clamp(step, 0, static_cast<int>(TutorialStep::Done)));
}

void StoreStep(TutorialStep step) {
    UserData::IntData().SetValue(UserKeys::kTutorialNum, static_cast<int>(step));
}

TutorialStep Following(TutorialStep step) {
    return static_cast<TutorialStep>(static_cast<int>(step) + 1);
}

bool IsWaitingToBeClaimed(int quest) {
    const auto& store = UserData::IntData();
    // The claim is still open if the stored quest number has not passed this quest and some
    // progress is stored.
    return store.GetValue(UserKeys::kQuestNumber) <= quest && store.GetValue(UserKeys::kQuestValue) > 0;
}

// Picks a step that can be begun from a fresh start. For example, `MenuInterior` goes back to
// `OpenMenu`, while `Done` stays as it is.
TutorialStep ResumedStep(TutorialStep stored) {
    using enum TutorialStep;
    // The menu is closed again.
    if (stored > OpenMenu && stored < Done) return OpenMenu;
    // These end when the reward's popup is closed, and a claim cannot be made twice.
    if (stored == ClaimFirstQuest && !IsWaitingToBeClaimed(0)) return Following(stored);
    // The second quest has the number 1, as quests count from 0. Once it is claimed, the tutorial
    // goes on with `MergeTopGrade`.
    if (stored == ClaimSecondQuest && !IsWaitingToBeClaimed(1)) return Following(stored);
    return stored;
}

}  // namespace

Task<> TutorialView::Init() {
    co_await DefaultUiView::Init();
    _explanationText = *GetText("Text/Explanation");
    for (std::size_t i = 0; i < _highlightElements.size(); ++i) {
        _highlightElements[i] = GetObject(fmt::format("Object/Highlight{}", i))->Get<HighlightElement>();
        _highlightElements[i]->Init();
    }
    _tutorialDatas = GameDataManager::GetInstance()->GetTableKeepingLast("Tutorial.json", &TutorialData::index);
    _maskedImg = GetImage("Image/Masked")->Node();
    _messageBox = *GetObject("Object/Panel");

    // The counter and its stored value follow each other: this handler writes changes to the
    // store, and the subscription below brings stored values back. That is how a count outlives a
    // restart.
    _tutorialValue.Changes().Connect(*this,
                                     [](int value) { UserData::IntData().SetValue(UserKeys::kTutorialValue, value); });
    UserData::IntData().SubscribeValue(*this, UserKeys::kTutorialValue,
                                       [this](int value) { _tutorialValue.Set(value); });
    OnCompleteTutorialNumber.Connect(*this, &TutorialView::CompleteTutorial);
}

void TutorialView::TutorialCheck() {
    // `Finish` sets this flag, so a completed tutorial never starts again.
    if (UserData::IntData().GetValue(UserKeys::kShowTutorial) != 0) return;

    const TutorialStep step = ResumedStep(StoredStep());
    // Stored before the delay, because `NextTutorial` takes its step from the store and not from
    // this method.
    StoreStep(step);
    // A count here was stored in the middle of the merge, before the quest heard of it: it has to be made again.
    if (step == TutorialStep::MergeFighters) _tutorialValue.Set(0);
    for (const auto& view : {kBottomView, kTopView, kQuestView}) OnSetInteractableAllButton.Raise(view, false);
    // The delay hangs on the view itself, since `NextTutorial` begins by ending everything in
    // `_step`.
    After(*this, kStartDelay, [this, step] {
        NextTutorial();
        // Asks for a ship only when the game starts at this step; reaching it through
        // `CompleteTutorial` does not raise the signal.
        if (step == TutorialStep::OpenSupplyShip) OnCreateSupplyBox.Raise();
    });
}

void TutorialView::NextTutorial() {
    const TutorialStep step = StoredStep();
    // Has to come before `BeginStep`, which puts the new step's waits into the same `_step`.
    // Without it, the last step's highlight would go on being raised every frame.
    _step.EndAll();
    OnShowView.Raise("View/Tutorial");
    ShowMessage(step);
    BeginStep(step);
    OnNextQuest.Raise(static_cast<int>(step));
    FirebaseManager::FirstLogEvent(FunnelEvents::Tutorial(static_cast<int>(step)));

    // Last, because a stored counter can end the step at once.
    if (step == TutorialStep::CreateFighters || step == TutorialStep::MergeFighters) WaitForCount(kPair);
    // `BeginStep` has set the counter to 1, so this waits for it to fall back to 0. Waiting any
    // earlier could meet the 0 left by the step before and end this one at once.
    if (step == TutorialStep::MergeTopGrade) WaitForCount(0);
}

void TutorialView::CompleteTutorial() {
    StoreStep(Following(StoredStep()));
    NextTutorial();
}

void TutorialView::ShowMessage(TutorialStep step) {
    // That step has no message, and no number in the table either.
    if (step == TutorialStep::OpenSupplyShip) return;
    // Steps after `OpenSupplyShip` move down by one: `MergeTopGrade` reads message 5 and
    // `OpenMenu`, step 7, reads message 6.
    const TutorialData* message = _tutorialDatas.Find(static_cast<int>(step) - (step > TutorialStep::OpenSupplyShip));
    if (!message) return;

    const bool isEnglish = TextManager::GetInstance()->SystemLanguage == LanguageTag::English;
    const std::string& text = message->tutorialDescription;
    _explanationText->SetFontSize(isEnglish ? kEnglishFontSize : kFontSize);
    // English text goes in unchanged; other languages first pass through `AddSpace` with the font
    // size and the width of the label.
    _typewriter.Write(*_explanationText,
                      isEnglish ? text : StringUtil::AddSpace(text, kFontSize, _explanationText->Node().Size().x));
    _messageBox->SetActive(true);
}

void TutorialView::BeginStep(TutorialStep step) {
    using enum TutorialStep;
    switch (step) {
        case Welcome: return WaitForPress();
        case CreateFighters: return BeginCreating();
        case ClaimFirstQuest: OnSetInteractableButton.Raise(kBottomView, kCreateButton, false); return BeginClaiming();
        case MergeFighters: BeginMerging(); return OnMergeFighterTutorial.Raise();
        case ClaimSecondQuest: return BeginClaiming();
        case MergeTopGrade:
            // Raised before the counter becomes 1, so the listener gets the value the step was
            // entered with. That is 0 after `WaitForCount` ended the merging step, but may be a
            // stored 1 after a restart.
            OnCreate10thMergeFighter.Raise(_tutorialValue.Value());
            BeginMerging();
            return _tutorialValue.Set(1);
        // Everything is hidden first, so that what a listener turns on, for instance through
        // `FollowSupplyBox`, stays visible.
        case OpenSupplyShip: DisableAll(); return OnClickSupplyBox.Raise();
        case OpenMenu: return BeginOpeningMenu();
        case MenuElements: return BeginMenuEntryAfterPause("Button/Element");
        case MenuCrew: return BeginMenuEntry("Button/Character");
        case MenuInterior: return BeginMenuEntry("Button/Interior");
        case MenuMissions: return BeginMenuEntry("Button/Mission");
        case MenuCollection: return BeginMenuEntry("Button/Illust");
        case TurnMenu: return OnDragMenu.Raise();
        case MenuShop: return BeginMenuEntryAfterPause("Button/Shop");
        case Done: return Finish();
    }
}

void TutorialView::BeginCreating() {
    PointAt(kBottomView, kCreateButton);
    OnCreateFighterTutorial.Raise();
}

void TutorialView::BeginClaiming() {
    // Only the quest view is opened here; `BeginMerging` shuts it again for the next step.
    OnSetInteractableAllButton.Raise(kQuestView, true);
    DragTarget().SetActiveElement(false, false, false);
    Pointer().SetActiveElement(true, true, true);
    Pointer().SetPosition(kQuestPanelPoint);
    Pointer().FingerAnimation();
    OnQuestButtonTouchTutorial.Raise("Button/Close");
}

void TutorialView::BeginMerging() {
    Pointer().SetActiveElement(true, true, true);
    DragTarget().SetActiveElement(true, false, true);
    OnSetInteractableAllButton.Raise(kQuestView, false);
}

void TutorialView::BeginOpeningMenu() {
    _maskedImg->SetActive(true);
    OnHighlightMenu.Raise();
    PointAt(kBottomView, "Button/Menu");
    // Follows `PointAt`, which has already started the ordinary finger animation.
    Pointer().CircleAnimation();
    // The menu's buttons stay off during the whole tour, so that a press moves the tutorial on
    // without using an entry. `Finish` turns them on again.
    OnSetInteractableAllButton.Raise(kMenuView, false);
}

void TutorialView::BeginMenuEntry(const std::string& entry) {
    _maskedImg->SetActive(false);
    PointAt(kMenuView, entry, kOnMenuEntry);
    // A press anywhere ends the step, not only one on the entry.
    WaitForPress();
}

void TutorialView::BeginMenuEntryAfterPause(const std::string& entry) {
    Pointer().StopDrag();
    Pointer().SetActiveElement(false, false, false);
    // A press during the pause does not count, because the wait for it starts only in
    // `BeginMenuEntry`. The delay belongs to `_step`, so it lapses if the step ends first.
    After(_step, kMenuSettleSeconds, [this, entry] {
        // `ShowMessage` ran before the pause; this brings the box back if it was hidden meanwhile.
        _messageBox->SetActive(true);
        BeginMenuEntry(entry);
    });
}

// Stores the end of the tutorial first, then hides the view and gives back the buttons of all four
// views that the steps have blocked. `NextTutorial` still reports `Done` afterwards.
void TutorialView::Finish() {
    UserData::IntData().SetValue(UserKeys::kShowTutorial, 1);
    for (const auto& highlight : _highlightElements) highlight->Stop();
    Node().SetActive(false);
    OnCompleteTutorial.Raise();
    for (const auto& view : {kBottomView, kTopView, kQuestView, kMenuView})
        OnSetInteractableAllButton.Raise(view, true);
}

void TutorialView::PointAt(const std::string& view, const std::string& button, Vec2 fingerRest) {
    OnHighlightButton.Raise(view, button);
    // The ring's icons move while the menu unfolds and while the player turns it.
    EveryFrame(_step, [this, view, button] { OnHighlightButton.Raise(view, button); });
    Pointer().SetActiveElement(true, true, true);
    Pointer().FingerAnimation(fingerRest);
}

void TutorialView::WaitForPress() {
    Frames().Where(Input::PointerPressed).First().Connect(_step, [this] { OnCompleteTutorialNumber.Raise(); });
}

void TutorialView::WaitForCount(int count) {
    // `Values` starts with the present value, so a count that is already reached completes the
    // step without waiting for a change.
    _tutorialValue.Values().Where([count](int value) { return value == count; }).First().Connect(_step, [this] {
        // The reset comes before the signal, because the signal begins the next step: a later
        // reset would wipe out the 1 that `MergeTopGrade` puts into the counter.
        _tutorialValue.Set(0);
        OnCompleteTutorialNumber.Raise();
    });
}

void TutorialView::SetFingerDragAnimation() {
    // The finger travels by the difference of the two anchors: from (10, 20) to (40, 60) that is
    // (30, 40). Both highlights therefore have to be in place before the call.
    Pointer().FingerDragAnimation(DragTarget().AnchorPos() - Pointer().AnchorPos());
}

void TutorialView::FollowSupplyBox(engine::Node& ship, Vec2 scale) {
    Pointer().SetActiveElement(true, true, false);
    Pointer().FingerAnimation();
    _maskedImg->SetActive(true);
    // Holds a handle instead of the reference, so that once the ship is gone the finger just stays
    // where it was.
    const auto follow = [this, ship = Handle(ship), scale] {
        if (ship) Pointer().SetPosition(ship->Position() / scale);
    };
    // Places the finger at once, so it does not show at its old spot until the next frame. The
    // following ends with the step.
    follow();
    EveryFrame(_step, follow);
}

void TutorialView::DisableAll() {
    for (const auto& highlight : _highlightElements) highlight->SetActiveElement(false, false, false);
    _maskedImg->SetActive(false);
    _messageBox->SetActive(false);
}

// The character and the furniture are named by their code and have no amount, while the jewels
// have an amount and -1 for a code. Any other `n` gives a default reward.
RewardData TutorialView::GetTutorialReward(int n) {
    const auto data = GameDataManager::GetInstance();
    switch (n) {
        case 0: return {RewardType::Character, data->GetVariable(VariableCode::kTutorialAnimal), 0};
        case 1: return {RewardType::Interior, data->GetVariable(VariableCode::kTutorialFurniture), 0};
        case 2: return {RewardType::Cash, -1, data->GetVariable(VariableCode::kTutorialJewels)};
        default: return {};
    }
}
