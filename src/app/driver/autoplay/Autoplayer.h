#pragma once

#include <memory>

#include "app/driver/autoplay/Habit.h"

namespace autoplay {

/// Plays as a sensible person would, without adverts. It may look at anything, but it acts only by
/// taps and drags. What it does is a list of habits: the first that has something to do gets the turn.
class Autoplayer : public engine::Lifetime {
public:
    explicit Autoplayer(app::Hand& hand);

    /// With the name of a habit that has just done something.
    engine::Signal<std::string_view> OnAct;

    /// Finishes what it is doing when the frames are up. Throws `engine::Error` when the game does
    /// not let it get on. It watches the game only meanwhile.
    void Play(int frames);
    /// Drops the habit of that name, to measure what it is worth. Throws when there is none.
    void GiveUp(std::string_view habit);
    Sight& GetSight() { return _sight; }

private:
    void PlayFor(int frames);
    bool TakeTurn();
    bool Try(Habit& habit);

    Controls _controls;
    Sight _sight;
    std::unique_ptr<Habit> _opening;
    std::unique_ptr<Habit> _tutorial;
    std::vector<std::unique_ptr<Habit>> _habits;
    bool _isPlaying = false;
};

}  // namespace autoplay
