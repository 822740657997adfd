/*
 * Turns requests such as clicking a named button into gestures of the hand, with pauses between
 * them. Click is the core: it repeats taps, pauses and scrolling until the button itself reports a
 * click, or throws when patience runs out. The menu and view methods are built on it and on
 * IsShown. Time is counted in frames, so it passes only while the hand lets frames run.
 */
#include "app/driver/autoplay/Controls.h"

#include "engine/ui/ScrollView.h"
#include "screens/menu/ExpandMenuView.h"

namespace autoplay {

namespace {

using engine::Vec2;

constexpr float kAfterGestureSeconds = 0.3f;
constexpr float kGlanceSeconds = 0.2f;
constexpr float kReadingSeconds = 0.8f;
/// Longer than a lost stage keeps the interface locked.
constexpr float kPatienceSeconds = 15.0f;

constexpr float kMenuOpeningSeconds = 1.3f;
constexpr int kMostMenuTurns = 20;
constexpr Vec2 kRingGrip{430.0f, 430.0f};
constexpr Vec2 kRingStroke{0.0f, 60.0f};
constexpr int kRingStrokeFrames = 6;

const std::string kPopups[] = {"View/Common", "View/CommonReward", "View/SupplyShip"};

}  // namespace

double Now() {
    return static_cast<double>(engine::Time::Frame()) / engine::Time::kFramesPerSecond;
}

engine::Node& Controls::Find(const std::string& target) {
    // A first lookup creates an empty handle, and the handle of a destroyed node is empty too;
    // both cases search again.
    engine::Handle<engine::Node>& node = _found[target];
    if (!node) node = app::Target(target).Node();
    return *node;
}

bool Controls::CanClick(const std::string& target) {
    return CanClick(Find(target));
}

bool Controls::CanClick(engine::Node& button) {
    return button.Get<engine::Button>()->IsResponsive() && app::IsWithinReach(button);
}

void Controls::Pause(float seconds) {
    // Tap and Drag pause as well, so the waiting loops in Click and Close end with this error once
    // the game quits.
    if (engine::Application::IsQuitting()) throw engine::Error("the game has quit");
    _hand.Wait(engine::ToInt(seconds * engine::Time::kFramesPerSecond));
}

void Controls::Tap(Vec2 point) {
    _hand.Tap(point);
    Pause(kAfterGestureSeconds);
}

void Controls::Drag(Vec2 from, Vec2 to) {
    _hand.Drag(from, to);
    Pause(kAfterGestureSeconds);
}

void Controls::Click(engine::Node& button) {
    const engine::Handle<engine::Node> node(button);
    engine::Lifetime listener;
    bool hasClicked = false;
    // The button's own signal decides, not the tap: a tap that has no effect leaves the flag false
    // and is repeated.
    button.Get<engine::Button>()->OnClick.Connect(listener, [&] { hasClicked = true; });

    for (const double end = Now() + kPatienceSeconds; !hasClicked;) {
        if (Now() > end) throw engine::Error("autoplay cannot click " + node->FullName());
        if (CanClick(*node)) {
            Tap(app::ScreenRectOf(*node)->Center());
        } else {
            // Needed even when there is nothing to scroll: without passing frames Now would stand
            // still, and the loop could not run out of patience.
            Pause(kGlanceSeconds);
            ScrollTo(*node);
        }
    }
}

// Unlike Click, it does not wait or scroll for a button that is out of reach at this moment.
bool Controls::ClickIfPossible(const std::string& target) {
    if (!CanClick(target)) return false;
    Click(target);
    return true;
}

void Controls::ScrollTo(engine::Node& button) {
    const auto list = button.FindInParents<engine::ScrollView>();
    // Nothing is scrolled if the button is in no list, if the list is locked or covered, or if the
    // button is already within reach and something else keeps it from responding.
    if (!list || !list->IsResponsive() || !app::IsWithinReach(list->Node()) || app::IsWithinReach(button)) return;
    try {
        _hand.Scroll(app::Target(list->Node()), app::Target(button));
    } catch (const engine::Error&) {
        // A stage was lost meanwhile, which froze the list. The caller tries again.
    }
}

bool Controls::IsMenuOpen() {
    return Find("View/ExpandMenu").Get<ExpandMenuView>()->IsOpenMenu();
}

void Controls::OpenFromMenu(const std::string& icon) {
    const std::string target = "View/ExpandMenu>" + icon;
    // Each round makes one step: open the menu if it is closed, otherwise turn it. If the icon is
    // still out of reach after 20 rounds, the Click below waits for it and finally throws.
    for (int turns = 0; turns < kMostMenuTurns && !(IsMenuOpen() && CanClick(target)); ++turns) {
        if (IsMenuOpen()) {
            TurnMenu();
        } else {
            Click("View/Bottom>Button/Menu");
            Pause(kMenuOpeningSeconds);
        }
    }
    Click(target);
    Pause(kReadingSeconds);
}

void Controls::TurnMenu() {
    _hand.Press(kRingGrip);
    // The stroke is spread over six frames, moving 10 further in each, so that it is a drag and
    // not a jump.
    for (int frame = 1; frame <= kRingStrokeFrames; ++frame)
        _hand.Move(kRingGrip + kRingStroke * (static_cast<float>(frame) / kRingStrokeFrames));
    _hand.Release();
    Pause(kAfterGestureSeconds);
}

void Controls::CloseMenu() {
    if (!IsMenuOpen()) return;
    Click("View/Bottom>Button/Close");
    Pause(kAfterGestureSeconds);
}

// Popups go first, since they may cover the view's close button. The view is then tapped until it
// is hidden, and the menu is closed last in case it was left open.
void Controls::Close(const std::string& view) {
    while (DismissPopup()) {
    }
    // A panel that lies over the screen has a close button of its own.
    for (const double end = Now() + kPatienceSeconds; IsShown(view); Pause(kGlanceSeconds)) {
        if (Now() > end) throw engine::Error("autoplay cannot close " + view);
        const auto buttons = app::Target(Find(view), "Button/Close").Matches();
        // Several close buttons may match; the one to tap is the one that can be clicked now.
        const auto open = std::ranges::find_if(buttons, [](engine::Node* each) { return CanClick(*each); });
        if (open != buttons.end()) Tap(app::ScreenRectOf(**open)->Center());
    }
    CloseMenu();
}

// Closes one popup per call, and the result says whether to call again, as Close does in its loop.
bool Controls::DismissPopup() {
    for (const std::string& popup : kPopups) {
        if (!IsShown(popup)) continue;
        Pause(kReadingSeconds);
        Click(popup + ">Button/Close");
        return true;
    }
    return false;
}

}  // namespace autoplay
