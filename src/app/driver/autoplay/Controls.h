#pragma once

#include <map>

#include "app/driver/Hand.h"
#include "engine/ui/Button.h"

namespace autoplay {

/// Seconds of frames, which also pass while the game is paused.
double Now();

/// Works the game's buttons and menus, no faster than a person. A control that stays out of reach
/// is a fault of the game, and is thrown as `engine::Error`.
class Controls {
public:
    explicit Controls(app::Hand& hand) : _hand(hand) {}

    /// The node of a driver's target, which is remembered for as long as it lives.
    engine::Node& Find(const std::string& target);
    bool IsShown(const std::string& target) { return Find(target).IsActiveInHierarchy(); }
    bool CanClick(const std::string& target);

    void Pause(float seconds);
    /// Points are logical pixels.
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Scrolls to the button, waits until it can be reached, and taps until it has clicked.
    void Click(engine::Node& button);
    void Click(engine::Node& parent, const std::string& path) { Click(app::Target(parent, path).Node()); }
    void Click(const std::string& target) { Click(Find(target)); }
    bool ClickIfPossible(const std::string& target);

    /// Opens the ring menu, turns it to the icon with that path, and clicks that.
    void OpenFromMenu(const std::string& icon);
    /// One step up.
    void TurnMenu();
    void CloseMenu();
    void Close(const std::string& view);
    /// Closes a popup that only informs or gives, if one is shown.
    bool DismissPopup();
    /// Says yes to the question that has popped up.
    void Confirm() { Click("View/CommonSelect>Button/Yes"); }

private:
    static bool CanClick(engine::Node& button);
    void ScrollTo(engine::Node& button);
    bool IsMenuOpen();

    app::Hand& _hand;
    std::map<std::string, engine::Handle<engine::Node>> _found;
};

}  // namespace autoplay
