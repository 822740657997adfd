/*
 * Turns the current quest into a pointer on the screen. `ShowHighlight` names the first element on
 * the way and raises `OnHighlight`; the answer comes back through `Highlight`, which picks the
 * kind of pointer. Goals behind the ring menu take a second round: `HighlightMenuButton` raises
 * `OnHighlight` again with `_isSubMenu` up, and `Highlight` passes that answer to
 * `HighlightMenuEntry`. Each step first calls `ClearHighlight`, which also ends the waits held in
 * `_fingerAnimations`.
 */
#include "foundation/player/UserData.h"
#include "progression/quests/QuestView.h"

using namespace engine;
using namespace QuestType;

namespace {

/// The tutorial leads through the quests before it.
constexpr int kFirstGuidedQuest = 2;
constexpr float kTutorialPollSeconds = 1.0f;
constexpr float kMenuUnfoldSeconds = 1.0f;
constexpr float kRingTurnSeconds = 0.1f;

// On the canvas.
constexpr Vec2 kAboveButton{0.0f, 50.0f};
constexpr Vec2 kAboveReturnButton{0.0f, 20.0f};
constexpr Vec2 kLeftOfButton{-110.0f, 0.0f};
constexpr Vec2 kRingDragStart{250.0f, -100.0f};
constexpr Vec2 kRingDragEnd{50.0f, 100.0f};

// In the world.
constexpr Vec2 kAboveEntry{0.0f, 60.0f};
constexpr Vec2 kAboveArrivingEntry{0.0f, 50.0f};
constexpr Vec2 kLowestVisibleEntry{-750.0f, -1350.0f};

/// The element that leads to a goal, if there is one.
QuestHighlightData FirstStepOf(int questType) {
    using Data = QuestHighlightData;
    switch (questType) {
        case kPlayerLevel: return {"View/Top", Data::kImage, "Image/ExpGage"};
        case kBestStage: return {"View/Top", Data::kObject, "Object/BestScore"};
        case kReturn: return {"View/Top", Data::kButton, "Button/Return"};
        case kCreateFighters: return {"View/Bottom", Data::kButton, "Button/MergeFighter"};
        case kWatchAdverts: return {"View/Bottom", Data::kButton, "Button/AutoCreateAds"};
        case kSpendGold:
        case kResearchDamage:
        case kResearchAttackSpeed:
        case kResearchHealth:
        case kResearchFighters: return {"View/Top", Data::kButton, "Button/Research"};
        default: return {};
    }
}

/// The ring menu's entry that leads to a goal; null when none does.
const char* MenuEntryOf(int questType) {
    // A non-null result also serves as the test for a goal behind the ring menu, so a new case
    // here changes the path through `ShowHighlight` and `Highlight` as well.
    switch (questType) {
        case kLevelUpCrew:
        case kSeatCrew: return "Button/Character";
        case kPlaceFurniture: return "Button/Interior";
        case kCombine: return "Button/Combine";
        case kGetParts: return "Button/Parts";
        default: return nullptr;
    }
}

// Tests the left and lower bounds alone: an entry at (-700, -1400) fails on y, one at (-700,
// -1300) passes.
bool IsOnScreen(const Node& entry) {
    return entry.Position().x >= kLowestVisibleEntry.x && entry.Position().y >= kLowestVisibleEntry.y;
}

bool IsTutorialOver() {
    return UserData::IntData().GetValue(UserKeys::kShowTutorial) != 0;
}

}  // namespace

void QuestView::ShowHighlightAfterTutorial() {
    // Ends the wait of the previous quest, so that several quests set during the tutorial leave
    // one wait behind.
    _qusetHighlightDispose.End();
    if (IsTutorialOver()) return ShowHighlight(_questData);
    _qusetHighlightDispose = Interval(kTutorialPollSeconds).Where(IsTutorialOver).First().Connect(*this, [this] {
        ShowHighlight(_questData);
    });
}

void QuestView::ShowHighlight(const QuestData& row) {
    // Comes before the tests below, so the old quest's pointer goes even when the new quest gets
    // none.
    ClearHighlight();
    if (row.missonNum < kFirstGuidedQuest || UserData::IntData().GetValue(UserKeys::kQuestPath) != 0) return;

    const int type = row.questType;
    QuestHighlightData request = FirstStepOf(type);
    if (type == kBeatBosses || type == kMerge) _questHighlight->TextViewAnimation(type);
    if (type == kWatchAdverts) OnHighlightAds.Raise();
    if (IsResearch(type)) OnHighlightResearch.Raise(type);
    if (MenuEntryOf(type)) {
        // `FirstStepOf` has no case for these types; their first step is the button that opens the
        // ring menu.
        request.SetData("View/Bottom", QuestHighlightData::kButton, "Button/Menu");
        OnHighlightMenu.Raise(type);
    }
    if (request.ElementType != QuestHighlightData::kNone) OnHighlight.Raise(request);
}

void QuestView::Highlight(Vec2 centre, engine::Node& element) {
    // Read and lowered ahead of the early returns, so one raised flag marks a single answer as a
    // menu entry.
    const bool isMenuEntry = std::exchange(_isSubMenu, false);
    ClearHighlight();
    if (!_isHighlight) return;
    if (isMenuEntry) return HighlightMenuEntry(element);

    const int type = _questData.questType;
    if (type == kPlayerLevel || type == kBestStage) {
        _questHighlight->CircleAnimation(centre);
    } else if (MenuEntryOf(type)) {
        // Kept even when the button is inactive and gets no finger, because `HighlightMenuEntry`
        // places the ring drag relative to it. With the button at (0, -600) this is (0, -550), and
        // the drag runs from (250, -650) to (50, -450).
        _menuBtnPos = centre + kAboveButton;
        if (element.IsActive()) _questHighlight->FingerAnimation(_menuBtnPos);
    } else if (type == kWatchAdverts) {
        _questHighlight->FingerRightAnimation(centre + kLeftOfButton);
        ClickBtnClearHighlight(element);
    } else if (FirstStepOf(type).ElementType == QuestHighlightData::kButton) {
        _questHighlight->FingerAnimation(centre + (type == kReturn ? kAboveReturnButton : kAboveButton));
        ClickBtnClearHighlight(element);
    }
}

void QuestView::HighlightMenuEntry(engine::Node& entry) {
    if (IsOnScreen(entry)) {
        // Entries are placed by world position, hence the other finger call and the offsets from
        // the world group.
        _questHighlight->FingerAnimationRealPos(entry.Position() + kAboveEntry);
    } else {
        // The entry is still turned out of view, so the finger first shows the drag. Each frame
        // then tests the entry, and a moment after it arrives the finger moves onto it.
        _questHighlight->FingerDragAnimation(_menuBtnPos + kRingDragStart, _menuBtnPos + kRingDragEnd);
        IsDarg = true;
        const auto pointAtEntry = [this, entry = Handle(entry)] {
            _questHighlight->FingerAnimationRealPos(entry->Position() + kAboveArrivingEntry);
            IsDarg = false;
        };
        // Both the wait and the delay belong to `_fingerAnimations`, so `ClearHighlight` cancels
        // the move at either stage.
        Frames()
            .Where([entry = Handle(entry)] { return IsOnScreen(*entry); })
            .First()
            .Connect(_fingerAnimations,
                     [this, pointAtEntry] { After(_fingerAnimations, kRingTurnSeconds, pointAtEntry); });
    }
    OnPlayRotateAnimation.Raise();
}

void QuestView::HighlightMenuButton(int /*questType*/) {
    ClearHighlight();
    // By then another quest may be current, and it is that one which the player needs help with.
    After(*this, kMenuUnfoldSeconds, [this] {
        const int type = _questData.questType;
        Log("quest Type : {}", type);
        QuestHighlightData request;
        if (const char* entry = MenuEntryOf(type))
            request.SetData("View/ExpandMenu", QuestHighlightData::kButton, entry);
        // Up only while the raise runs, so the listener has to call `Highlight` within it. A later
        // answer would be taken for the menu button itself.
        _isSubMenu = true;
        OnHighlight.Raise(request);
        _isSubMenu = false;
        OnHighlightSubMenu.Raise(type);
    });
}

void QuestView::ClickBtnClearHighlight(engine::Node& element) {
    // The connection ends with the pointer it clears. `element` must carry a button.
    element.Get<Button>()->OnClick.Connect(_fingerAnimations, [this] { ClearHighlight(); });
}

void QuestView::ClearHighlight() {
    _questHighlight->Clear();
    _fingerAnimations.EndAll();
    // Needed here because a cancelled wait never reaches the step that lowers the flag.
    IsDarg = false;
}
