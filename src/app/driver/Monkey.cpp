/*
 * Plays at random until a number of frames is up, or taps its way out of open screens. Each act
 * looks up the controls within reach afresh, rolls for a kind of gesture and hands it to the Hand,
 * which runs the frames. All choices come from the one seeded generator, so adding or reordering a
 * draw changes everything that follows it.
 */
#include "app/driver/Monkey.h"

#include "engine/Core.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace app {

namespace {

using engine::Vec2;

// Shares of 100 acts. What these three leave, 14 of 100, goes to waiting.
constexpr int kTapPercent = 70;
constexpr int kDragPercent = 12;
constexpr int kPinchPercent = 4;
constexpr int kOnControlPercent = 80;
constexpr float kWidestPinch = 500.0f;
constexpr int kLongestWaitFrames = 60;
constexpr int kLeavingFrames = 120 * engine::Time::kFramesPerSecond;
/// Longer than a screen takes to slide in or out.
constexpr int kSettlingFrames = 90;
/// A lost stage or a cloud save keeps the exits out of reach for less than this many looks.
constexpr int kCalmLooks = 10;

std::vector<Vec2> ReachableControls() {
    std::vector<Vec2> points;
    for (const auto& control : engine::Scene::Root().FindAllInChildren<engine::PointerHandler>()) {
        if (control->IsResponsive() && IsWithinReach(control->Node()))
            points.push_back(ScreenRectOf(control->Node())->Center());
    }
    return points;
}

// Gives the centres of the buttons that close, decline or go back, as far as a finger can reach
// them now.
std::vector<Vec2> ReachableExits() {
    std::vector<Vec2> points;
    for (const char* path : {"Button/Close", "Button/No", "Button/Back"}) {
        for (const engine::Node* button : Target(path).Matches())
            if (IsWithinReach(*button)) points.push_back(ScreenRectOf(*button)->Center());
    }
    return points;
}

}  // namespace

void Monkey::Play(int frames) {
    // Checked between acts only, so the last gesture may run past this frame.
    std::uint64_t end = engine::Time::Frame() + frames;
    while (engine::Time::Frame() < end && !engine::Application::IsQuitting()) Act();
}

void Monkey::Leave() {
    int calmLooks = 0;
    for (const std::uint64_t end = engine::Time::Frame() + kLeavingFrames; engine::Time::Frame() < end;) {
        _hand.Wait(kSettlingFrames);
        const std::vector<Vec2> exits = ReachableExits();
        // Only looks in a row count: one exit in sight sets the count back to 0. Ten empty looks,
        // 90 frames apart, end the leaving.
        calmLooks = exits.empty() ? calmLooks + 1 : 0;
        if (calmLooks == kCalmLooks) return;
        if (!exits.empty()) _hand.Tap(exits[_random.Range(0, static_cast<int>(exits.size()))]);
    }
    throw engine::Error("something on the screen does not close");
}

void Monkey::Act() {
    int roll = _random.Range(0, 100);
    if (roll < kTapPercent) {
        _hand.Tap(LikelyPoint());
    } else if (roll < kTapPercent + kDragPercent) {
        Vec2 from = _random.Range(0, 2) == 0 ? LikelyPoint() : AnyPoint();
        _hand.Drag(from, AnyPoint());
    } else if (roll < kTapPercent + kDragPercent + kPinchPercent) {
        _hand.Pinch(_random.Range(-kWidestPinch, kWidestPinch));
    } else {
        _hand.Wait(_random.Range(1, kLongestWaitFrames));
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{_random.Range(0.0f, engine::kScreenSize.x), _random.Range(0.0f, engine::kScreenSize.y)};
}

Vec2 Monkey::LikelyPoint() {
    std::vector<Vec2> controls = ReachableControls();
    // An empty list must be caught before the pick below, which needs at least one control.
    if (controls.empty() || _random.Range(0, 100) >= kOnControlPercent) return AnyPoint();
    return controls[_random.Range(0, static_cast<int>(controls.size()))];
}

}  // namespace app
