// Measures how fast the game steps, draws, starts and plays, and prints each figure beside its bound.
// `./bench speed` runs it with the figures that need a window; docs/speed.md says what they mean.

#include <CLI/CLI.hpp>
// Under callgrind only the measured steps and frames, with the one before them, are simulated
// (`--instr-atstart=no`), so that counting them takes little longer than they do. Elsewhere its
// requests do nothing.
#include <valgrind/callgrind.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "app/Options.h"
#include "app/driver/Driver.h"
#include "app/driver/Script.h"
#include "engine/Core.h"
#include "engine/draw/Filming.h"
#include "platform/Readiness.h"
#include "speed/BareLoop.h"
#include "speed/HeavyBattle.h"
#include "speed/Report.h"
#include "support/TemporaryFolder.h"

namespace {

using Bound = Report::Bound;
using Clock = std::chrono::steady_clock;

constexpr double kMilliseconds = 1e3;
constexpr double kMegabytesPerKilobyte = 1.0 / 1024.0;

/// Counts of steps and frames, which `--quick` divides.
struct Lengths {
    int usualSteps = 1500;
    int crowdedSteps = 300;
    int mostSteps = 60;
    int frames = 300;
    int warmSteps = 120;
    int builds = 5;
    int playSeconds = 600;
    /// Before each kind of measured step, and left whole by `--quick`: the effects' pools grow for some
    /// 80 steps after the bullets do, and steps that still build effects are not those of a battle.
    int settleSteps = 120;
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// Of every thread of the process: the work, whatever else the machine is doing.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ResidentMegabytes(app::Driver& driver) {
    return driver.Execute("get stats.rss_kb")->AsInt() * kMegabytesPerKilobyte;
}

void Run(app::Driver& driver, const std::string& commands) {
    std::istringstream lines(commands);
    std::ostringstream answers;
    app::RunCommands(driver, lines, answers, app::OnError::Stop);
}

/// A game and its driver on a temporary home.
struct DrivenGame {
    explicit DrivenGame(const std::string& save = "") { Run(driver, save); }

    TemporaryFolder home;
    app::Game game{app::ParseOptions(app::Program::Driver, {"--home", home.Path(), "--language", "en"}).settings};
    app::Driver driver{game};
};

std::string LateSave() {
    return engine::ReadFile(SOURCE_FOLDER "/tests/soak/saves/late.drive").value();
}

/// Before the measured frames, in which the renderer makes its code for the bare loop's states.
constexpr int kBareWarmFrames = 5;

constexpr int kMoreBullets = 4 * HeavyBattle::kBullets;
constexpr int kMostBullets = 16 * HeavyBattle::kBullets;

/// Their own functions, so that a profiler can count the measured steps of each kind alone
/// (`--toggle-collect='*StepUsual(*'`, `'*StepCrowded(*'` or `'*StepCrowdedMost(*'`, and the cost of
/// `app::Game::Step` in it).
[[gnu::noinline]] HeavyBattle::Cost StepUsual(HeavyBattle& battle) {
    return battle.Step(HeavyBattle::kBullets);
}

[[gnu::noinline]] HeavyBattle::Cost StepCrowded(HeavyBattle& battle) {
    return battle.Step(kMoreBullets);
}

[[gnu::noinline]] HeavyBattle::Cost StepCrowdedMost(HeavyBattle& battle) {
    return battle.Step(kMostBullets);
}

/// The work of `count` steps of one kind, after steps that let the battle settle at its bullets: the
/// bullets fired first reach the enemies, and their contacts begin. The last of them fills callgrind's
/// caches.
Samples TakeSteps(HeavyBattle& battle, int bullets, HeavyBattle::Cost (*step)(HeavyBattle&), int count,
                  const Lengths& lengths) {
    for (int warm = 1; warm < lengths.settleSteps; ++warm) battle.Step(bullets);
    CALLGRIND_START_INSTRUMENTATION;
    battle.Step(bullets);
    Samples work;
    for (int taken = 0; taken < count; ++taken) work.Add(step(battle).work);
    CALLGRIND_STOP_INSTRUMENTATION;
    return work;
}

/// The steps' work is bounded here, generously, so that no step of a few takes long; what they cost, and how
/// that grows with the bullets, is bounded by the instructions that `./bench` counts, as times swing with
/// whatever else the machine is doing.
void MeasureSteps(HeavyBattle& battle, const Lengths& lengths, Report& report) {
    for (int step = 1; step < lengths.settleSteps; ++step) battle.Step(HeavyBattle::kBullets);
    CALLGRIND_START_INSTRUMENTATION;
    battle.Step(HeavyBattle::kBullets);
    Samples usual;
    Samples usualWork;
    Samples bullets;
    for (int step = 0; step < lengths.usualSteps; ++step) {
        HeavyBattle::Cost cost = StepUsual(battle);
        usual.Add(cost.seconds);
        usualWork.Add(cost.work);
        bullets.Add(battle.BulletsStepped());
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const Samples crowded = TakeSteps(battle, kMoreBullets, StepCrowded, lengths.crowdedSteps, lengths);
    const Samples most = TakeSteps(battle, kMostBullets, StepCrowdedMost, lengths.mostSteps, lengths);
    battle.ClearBullets();
    for (int step = 0; step < lengths.warmSteps; ++step) battle.Step(HeavyBattle::kBullets);

    report.Note("Heavy battle: bullets in flight before a step, median", bullets.Median(), "");
    report.Note("Heavy battle: enemies at the end", battle.Enemies(), "");
    report.Note("Heavy battle: fighters at the end", battle.Fighters(), "");
    report.Note("Heavy battle: step, median", usual.Median() * kMilliseconds, "ms", 3);
    report.Note("Heavy battle: step, 99th percentile", usual.Quantile(0.99) * kMilliseconds, "ms", 3);
    report.Add("Heavy battle: step, work, median", usualWork.Median() * kMilliseconds, Bound::AtMost, 1.0, "ms", 3);
    report.Add("Heavy battle: step, work, 99th percentile", usualWork.Quantile(0.99) * kMilliseconds, Bound::AtMost,
               4.0, "ms", 3);
    report.Note("Heavy battle: step with 2000 bullets, work, median", crowded.Median() * kMilliseconds, "ms", 3);
    report.Note("Heavy battle: step with 8000 bullets, work, median", most.Median() * kMilliseconds, "ms", 3);
    report.Note("Four times the bullets: work against the usual step", crowded.Median() / usualWork.Median(), "x", 2);
    report.Note("Sixteen times the bullets: work against the usual step", most.Median() / usualWork.Median(), "x", 2);
    report.Add("Heavy battle: resident in the driver, stepped", ResidentMegabytes(battle.Driver()), Bound::AtMost,
               150.0, "MB", 1);
}

/// Their own functions, so that callgrind counts the display's frames and the bare loop's alone
/// (`--toggle-collect='*PresentOnce*'` or `'*ReplayOnce*'`). Each gives its work.
[[gnu::noinline]] double PresentOnce(engine::Display& display) {
    const double start = ProcessSeconds();
    display.Present();
    return ProcessSeconds() - start;
}

[[gnu::noinline]] double ReplayOnce(BareLoop& bare) {
    const double start = ProcessSeconds();
    bare.Draw();
    return ProcessSeconds() - start;
}

struct DrawnFrame {
    double presented;
    double replayed;
    int calls;
};

/// Draws the battle's new frame with the display, then the same batches with the bare loop. Each begins
/// on a renderer that has carried out all that it was given, as each of the game's frames does once the
/// last is shown; a drawing that follows another still waiting there pays less. The display films the
/// new frame first, so that it pays the work done once a frame (the world's positions, the particles,
/// the captions' layout); the bare loop then films the same state, neither timed nor counted.
DrawnFrame DrawBoth(engine::Display& display, BareLoop& bare) {
    bare.Finish();
    const double presented = PresentOnce(display);
    const int calls = display.DrawCalls();
    bare.Capture();
    bare.Finish();
    return {presented, ReplayOnce(bare), calls};
}

/// The drawn frame against the bare loop is bounded by the instructions that `./bench` counts, as times swing
/// with whatever else the machine is doing; its times are printed beside.
void MeasureDrawing(HeavyBattle& battle, const Lengths& lengths, Report& report) {
    // On one thread the renderer's work can be counted, and the machine's other work stays out of it. The
    // pixels are left unfilled: that work is the same for both drawings and takes over a hundred times as
    // long as either, and a hidden window's renderer would save it up and do it for some 13 drawings within
    // one of them.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("LP_NO_RAST", "1", 0);
    engine::Display display(engine::Display::Kind::Hidden);
    // The renderer makes its code for each state that it meets first.
    for (int frame = 0; frame < lengths.warmSteps; ++frame) {
        battle.Step(HeavyBattle::kBullets);
        display.Present();
    }
    // Before the bare loop makes its own copies of the pages.
    report.Note("Heavy battle: resident in the driver, drawn", ResidentMegabytes(battle.Driver()), "MB", 1);
    BareLoop bare;
    for (int frame = 0; frame < kBareWarmFrames; ++frame) {
        battle.Step(HeavyBattle::kBullets);
        DrawBoth(display, bare);
    }
    Samples drawn;
    Samples plain;
    Samples calls;
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < lengths.frames; ++frame) {
        battle.Step(HeavyBattle::kBullets);
        const DrawnFrame drawing = DrawBoth(display, bare);
        drawn.Add(drawing.presented);
        plain.Add(drawing.replayed);
        calls.Add(drawing.calls);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    report.Add("Heavy battle: draw calls, most", calls.Quantile(1.0), Bound::AtMost, 40.0, "", 0);
    report.Note("Heavy battle: draw calls of the bare loop, last frame", bare.Calls(), "");
    report.Note("Heavy battle: triangles drawn, last frame", bare.Triangles(), "");
    report.Note("Heavy battle: drawn frame, work, median", drawn.Median() * kMilliseconds, "ms", 3);
    report.Note("Bare SDL loop of the same batches, work, median", plain.Median() * kMilliseconds, "ms", 3);
    report.Note("Drawn frame against the bare loop: the two medians' ratio", drawn.Median() / plain.Median(), "x", 2);
}

/// Its own function, so that a profiler can count the measured frames alone.
[[gnu::noinline]] double FilmOnce(engine::Vec2 size) {
    double start = ProcessSeconds();
    engine::FilmFrame(size);
    return ProcessSeconds() - start;
}

/// Films the heavy battle's frames as the display does, but draws nothing: with no device, a profiler
/// sees the engine's own work alone (`--toggle-collect='*FilmOnce*'`).
void MeasureFilming(HeavyBattle& battle, const Lengths& lengths, Report& report) {
    constexpr engine::Vec2 kFrame{720.0f, 1280.0f};
    for (int frame = 0; frame < lengths.warmSteps; ++frame) {
        if (frame == lengths.warmSteps - 1) CALLGRIND_START_INSTRUMENTATION;
        battle.Step(HeavyBattle::kBullets);
        engine::FilmFrame(kFrame);
    }
    Samples filming;
    for (int frame = 0; frame < lengths.frames; ++frame) {
        battle.Step(HeavyBattle::kBullets);
        filming.Add(FilmOnce(kFrame));
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    report.Note("Heavy battle: filming alone, work, median", filming.Median() * kMilliseconds, "ms", 3);
}

/// Steps from the frame in which the scene is built until it has faded in. Gives the work and the wall time.
std::pair<double, double> BuildGameScene(app::Game& game) {
    double startWork = ProcessSeconds();
    auto start = Clock::now();
    while (engine::Scene::Name() != "GameScene" || platform::IsGameReady()) {
        startWork = ProcessSeconds();
        start = Clock::now();
        game.Step();
    }
    while (!platform::IsGameReady()) game.Step();
    return {ProcessSeconds() - startWork, Seconds(Clock::now() - start)};
}

/// On the late save: first as the game starts, then reloaded in the same game.
void MeasureBuilding(const Lengths& lengths, Report& report) {
    Samples first;
    Samples again;
    Samples wall;
    for (int build = 0; build < lengths.builds; ++build) {
        DrivenGame game(LateSave() + "start\n");
        first.Add(BuildGameScene(game.game).first);
        engine::Scene::Load("GameScene");
        game.game.Step();
        auto [work, seconds] = BuildGameScene(game.game);
        again.Add(work);
        wall.Add(seconds);
    }
    report.Add("Building the game scene at the start: work, median", first.Median(), Bound::AtMost, 0.5, "s", 3);
    report.Add("Building the game scene again: work, median", again.Median(), Bound::AtMost, 0.5, "s", 3);
    report.Note("Building the game scene again: wall time with its fade", wall.Median(), "s", 3);
}

void MeasurePlay(const std::string& what, const std::string& save, int seconds, Report& report) {
    DrivenGame game(save + "start\n");
    auto start = Clock::now();
    game.driver.Execute(fmt::format("autoplay {}", seconds));
    double wall = Seconds(Clock::now() - start);
    report.Add("Ordinary play under the driver, " + what, seconds / wall, Bound::AtLeast, 100.0, "x real time", 0);
}

int Measure(int argc, char** argv) {
    CLI::App parser("Measures the speed of the game; prints each figure, its bound and whether it holds.");
    bool isQuick = false;
    parser.add_flag("--quick", isQuick, "A fifth of the samples, to try the program out");
    std::string only;
    parser.add_option("--only", only, "One part, to profile it")
        ->check(CLI::IsMember({"steps", "drawing", "filming", "building", "play"}));
    CLI11_PARSE(parser, argc, argv);
    Lengths lengths;
    if (isQuick) lengths = {100, 100, 10, 30, 60, 2, 120};

    Report report;
    try {
        auto wants = [&only](const char* part) { return only.empty() || only == part; };
        if (wants("steps") || wants("drawing") || only == "filming") {
            HeavyBattle battle;
            if (wants("steps")) MeasureSteps(battle, lengths, report);
            if (wants("drawing")) MeasureDrawing(battle, lengths, report);
            // Only on its own, for a profiler.
            if (only == "filming") MeasureFilming(battle, lengths, report);
        }
        if (wants("building")) MeasureBuilding(lengths, report);
        if (wants("play")) {
            MeasurePlay("from a new home", "", lengths.playSeconds, report);
            MeasurePlay("on the late save", LateSave(), lengths.playSeconds / 2, report);
        }
    } catch (const std::exception& error) {
        report.Print();
        std::cerr << "velmora-speed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    report.Print();
    return report.AllHold() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Printing the report can fail too, once the output is gone.
    try {
        return Measure(argc, argv);
    } catch (...) {
        return EXIT_FAILURE;
    }
}
