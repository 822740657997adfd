#pragma once

#include <optional>
#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "app/driver/Driver.h"
#include "support/TemporaryFolder.h"

class Game_GalageManager;

/// The real game scene at its heaviest, on a temporary home: the Big ship, a full board of fighters,
/// six full groups of enemies, and bullets topped up before each step. The enemies, the ship and
/// the fighters cannot die, so that the battle stays the same for as long as it is measured.
class HeavyBattle {
public:
    static constexpr int kFighters = 20;
    static constexpr int kEnemies = 54;
    static constexpr int kBullets = 500;

    /// Throws `engine::Error` when the battle does not come out as described.
    HeavyBattle();
    HeavyBattle(const HeavyBattle&) = delete;
    HeavyBattle& operator=(const HeavyBattle&) = delete;
    ~HeavyBattle();

    struct Cost {
        double seconds;
        /// Of this thread, which alone steps the game.
        double work;
    };

    /// Fires until at least `bullets` are in flight, then steps the game once.
    Cost Step(int bullets);
    /// Lets every bullet die, so that fewer can be topped up.
    void ClearBullets();

    int Bullets() const;
    /// How many the last step began with.
    int BulletsStepped() const { return _bulletsStepped; }
    int Enemies() const;
    int Fighters() const;
    app::Driver& Driver() { return *_driver; }

private:
    void Fire(int bullets);
    void KeepAlive();

    TemporaryFolder _home;
    std::optional<app::Game> _game;
    std::optional<app::Driver> _driver;
    Game_GalageManager* _hub = nullptr;
    engine::Lifetime _connections;
    engine::Signal<int, float, engine::Node&, float> _volley;
    std::mt19937 _aim{1};
    int _nextGun = 0;
    int _bulletsStepped = 0;
};
