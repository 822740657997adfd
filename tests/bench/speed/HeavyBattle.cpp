#include "speed/HeavyBattle.h"

#include <chrono>
#include <ctime>
#include <sstream>

#include "app/driver/Script.h"
#include "battle/bullets/BulletHandler.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "engine/Core.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerManager.h"

namespace {

/// Hit points that no amount of shooting in a measurement wears down.
constexpr float kUndying = 1e30f;
/// The fighters' bullets that fly by themselves: straight, homing or bursting. Beams need their fighter.
constexpr std::array kToppingUp{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr float kToppingUpDamage = 1.0f;
constexpr float kSpreadDegrees = 40.0f;

/// The groups of nine of the first three chapters, as their stages send them, with their flights.
struct Wave {
    int group;
    int flight;
    float interval;
};
constexpr std::array<Wave, 6> kWaves{
    {{45, 20, 0.4f}, {66, 20, 0.35f}, {137, 20, 0.4f}, {158, 20, 0.35f}, {179, 10, 0.3f}, {231, 20, 0.4f}}};
/// Long enough for the last group to have flown in.
constexpr float kArrivalSeconds = 6.0f;

/// Two rows of ten across the lower half of the field, of every grade.
std::string FullBoard() {
    std::string positions;
    std::string grades;
    for (int i = 0; i < HeavyBattle::kFighters; ++i) {
        if (i > 0) positions += ",", grades += ",";
        positions += fmt::format(R"({{\"x\":{:.1f},\"y\":{:.1f}}})", -630.0f + 140.0f * static_cast<float>(i % 10),
                                 i < 10 ? -820.0f : -980.0f);
        grades += std::to_string(i % 10);
    }
    return fmt::format(R"("{{\"MergePositions\":[{}],\"MergeIndex\":[{}]}}")", positions, grades);
}

std::string Commands() {
    std::string save = engine::ReadFile(SOURCE_FOLDER "/tests/soak/saves/late.drive").value();
    // The first stage of the first chapter, whose enemies never hurt this ship, so that nothing of it dies.
    return save + "set user_stage_type 0\nset user_stage_value 0\nset user_merge_position " + FullBoard() +
           "\nstart\nready\n";
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

HeavyBattle::HeavyBattle() {
    _game.emplace(app::ParseOptions(app::Program::Driver, {"--home", _home.Path(), "--language", "en"}).settings);
    _driver.emplace(*_game);
    std::istringstream commands(Commands());
    std::ostringstream answers;
    app::RunCommands(*_driver, commands, answers, app::OnError::Stop);

    _hub = &*engine::Scene::Find<Game_GalageManager>();
    _hub->BulletHandler->AddAttackEvent(_volley);
    // The stage's own waves would come and go.
    _hub->StageMgr->ResetStage(false, _hub->AirplaneMgr->MainAirplane->Node().Position());
    _hub->EnemyMgr->DisposeCreateEnemyCount();
    _hub->EnemyMgr->RemoveAllEnemy();
    for (const Wave& wave : kWaves)
        _hub->StageMgr->OnCreateEnemyGroup.Raise(wave.group, wave.flight, -1, wave.interval);
    for (int frame = 0; frame < engine::ToInt(kArrivalSeconds * engine::Time::kFramesPerSecond); ++frame) Step(0);

    if (Enemies() != kEnemies || Fighters() != kFighters ||
        _hub->AirplaneMgr->MainAirplane->Type() != AirplaneType::Big)
        throw engine::Error(fmt::format("the battle has {} enemies and {} fighters", Enemies(), Fighters()));
}

HeavyBattle::~HeavyBattle() {
    _connections.EndAll();
    _driver.reset();
    _game.reset();
}

HeavyBattle::Cost HeavyBattle::Step(int bullets) {
    Fire(bullets);
    _bulletsStepped = Bullets();
    double startWork = ThreadSeconds();
    auto start = std::chrono::steady_clock::now();
    _game->Step();
    std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    double work = ThreadSeconds() - startWork;
    KeepAlive();
    return {seconds.count(), work};
}

void HeavyBattle::ClearBullets() {
    _hub->BulletMgr->ClearBullet();
    _game->Step();
}

int HeavyBattle::Bullets() const {
    return static_cast<int>(_hub->BulletMgr->Bullets.size());
}

int HeavyBattle::Enemies() const {
    return static_cast<int>(_hub->EnemyMgr->Enemies().size());
}

int HeavyBattle::Fighters() const {
    return static_cast<int>(std::ranges::count_if(
        _hub->PlayerMgr->Players(), [](const engine::Handle<Player>& fighter) { return !fighter->IsDead(); }));
}

void HeavyBattle::Fire(int bullets) {
    const auto& fighters = _hub->PlayerMgr->Players();
    std::uniform_real_distribution<float> spread(-kSpreadDegrees, kSpreadDegrees);
    while (Bullets() < bullets) {
        Player& gun = *fighters[_nextGun++ % fighters.size()];
        _volley.Raise(kToppingUp[_nextGun % kToppingUp.size()], kToppingUpDamage, gun.Node(), spread(_aim));
    }
}

void HeavyBattle::KeepAlive() {
    for (const engine::Handle<Enemy>& enemy : _hub->EnemyMgr->Enemies())
        if (enemy->Health->Hp() < kUndying) enemy->Health->SetHp(kUndying, kUndying);
    for (const engine::Handle<Player>& fighter : _hub->PlayerMgr->Players())
        if (fighter->Health->Hp() < kUndying) fighter->Health->SetHp(kUndying, kUndying);
    auto& ship = *_hub->AirplaneMgr->MainAirplane;
    if (ship.Health->Hp() < kUndying) ship.Health->SetHp(kUndying, kUndying);
}
