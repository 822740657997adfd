/*
 * Spends a given number of frames by handing out turns, one habit at a time. Each turn goes to the
 * first candidate that has something to do: the opening until the game is ready, then a popup,
 * then the tutorial, and after that the listed habits. A turn in which nothing acts becomes a
 * short pause. The habits work through the same Controls and Sight, and the hand's frame signal
 * keeps the Sight watching while Play runs.
 */
#include "app/driver/autoplay/Autoplayer.h"

#include "app/driver/autoplay/BoardHabits.h"
#include "app/driver/autoplay/ClaimHabits.h"
#include "app/driver/autoplay/CrewHabits.h"
#include "app/driver/autoplay/FollowTutorial.h"
#include "app/driver/autoplay/FurnitureHabits.h"
#include "app/driver/autoplay/Opening.h"
#include "app/driver/autoplay/Research.h"
#include "app/driver/autoplay/ReturnWhenStuck.h"
#include "app/driver/autoplay/ShipHabits.h"
#include "platform/Readiness.h"

namespace autoplay {

namespace {

constexpr float kIdleSeconds = 0.5f;

template <class... Habits>
std::vector<std::unique_ptr<Habit>> MakeHabits(Habit::Tools tools) {
    std::vector<std::unique_ptr<Habit>> habits;
    (habits.push_back(std::make_unique<Habits>(tools)), ...);
    return habits;
}

}  // namespace

Autoplayer::Autoplayer(app::Hand& hand) : _controls(hand) {
    const Habit::Tools tools{_controls, _sight};
    _opening = std::make_unique<Opening>(tools);
    _tutorial = std::make_unique<FollowTutorial>(tools);
    // The order is the priority, since a turn stops at the first habit that acts. Aim, for
    // example, gets its chance only when everything from CatchSupplyShip to ReturnWhenStuck has
    // declined.
    _habits = MakeHabits<CatchSupplyShip, ClaimQuest, ClaimMissions, BuildParts, ChangeShip, SeatCrew, PlaceFurniture,
                         LoadElements, CombineCrew, CombineFurniture, SpendJewels, TrainCrew, ImproveFurniture,
                         Research, ReturnWhenStuck, Aim, CreateFighters, MergeFighters, LineUp>(tools);
    // A script that waits or taps may lose stages as the game allows, and it checks for itself.
    hand.OnFrame.Connect(*this, [this] {
        if (_isPlaying) _sight.Watch();
    });
}

void Autoplayer::Play(int frames) {
    _isPlaying = true;
    try {
        PlayFor(frames);
    } catch (...) {
        // Without this reset a failed Play would leave the Sight watching during whatever the
        // script does next.
        _isPlaying = false;
        throw;
    }
    _isPlaying = false;
}

void Autoplayer::PlayFor(int frames) {
    const std::uint64_t end = engine::Time::Frame() + frames;
    // The end is tested only between turns, so a long turn runs past it.
    while (engine::Time::Frame() < end)
        if (!TakeTurn()) _controls.Pause(kIdleSeconds);
}

void Autoplayer::GiveUp(std::string_view habit) {
    // The opening and the tutorial are not in this list, so their names are refused as well.
    if (std::erase_if(_habits, [&](const auto& each) { return each->Name() == habit; }) == 0)
        throw engine::Error(fmt::format("autoplay has no habit '{}'", habit));
}

bool Autoplayer::TakeTurn() {
    // Readiness is tested first, so that progress and popups are looked at only in a game that is
    // ready.
    if (!platform::IsGameReady()) return Try(*_opening);
    if (_sight.IsBeingLost() || Progress::Chapter() < 0) return false;
    if (_controls.DismissPopup()) return true;
    if (!Progress::IsTutorialDone()) return Try(*_tutorial);
    return std::ranges::any_of(_habits, [this](const auto& habit) { return Try(*habit); });
}

bool Autoplayer::Try(Habit& habit) {
    if (!habit.Consider()) return false;
    OnAct.Raise(habit.Name());
    return true;
}

}  // namespace autoplay
