#pragma once

#include <optional>

#include "app/driver/Hand.h"
#include "app/driver/Monkey.h"
#include "app/driver/Queries.h"
#include "app/driver/autoplay/Autoplayer.h"
#include "engine/draw/Display.h"

namespace app {

/// Plays a game from text commands, with no window and as fast as the machine allows. The same seed
/// and commands give the same game. The commands are listed in docs/driver.md.
class Driver {
public:
    /// Takes over the game's wall clock, network and stand-ins.
    explicit Driver(Game& game);

    /// Runs one command and gives its value, if it has one. Throws `engine::Error` when it fails;
    /// a malformed one has no effect.
    std::optional<engine::Json> Execute(std::string_view line);

    /// For tests that aim at points which they work out themselves.
    Hand& GetHand() { return _hand; }
    autoplay::Autoplayer& GetAutoplayer() { return _autoplayer; }

private:
    using Action = std::function<void()>;
    /// Says why the waiting is not over yet.
    using Obstacle = std::function<std::optional<std::string>()>;

    // Each gives nothing when the command is not of its kind.
    Action ParseFlow(std::string_view command, Words& words);
    Action ParseGesture(std::string_view command, Words& words);
    static Action ParseSurroundings(std::string_view command, Words& words);

    void Store(const std::string& key, const engine::Json& value) const;
    void Start();
    void WaitFor(int frames, const Obstacle& obstacle);
    void Type(const std::string& text);
    void Shoot(const std::string& file);

    Game& _game;
    Hand _hand;
    Monkey _monkey;
    autoplay::Autoplayer _autoplayer{_hand};
    DriverState _state;
    engine::Lifetime _sceneWatch;
    std::optional<engine::Display> _display;
};

}  // namespace app
