/*
 * Autoplays one game per seed in parallel child processes, then judges and prints what they
 * recorded. The results pass from child to parent only through the diary files: Play saves one in
 * its seed's home, and Report loads them after the children have ended. Giving the same homes and
 * seeds again resumes from those files. The exit code is a success only if every game finished, no
 * finding was missed and any requested plot was written.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "app/Options.h"
#include "app/pacing/Plot.h"
#include "app/pacing/Recorder.h"
#include "app/pacing/Report.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace pacing;

constexpr int kSecondsBetweenSaves = 5 * kMinute;

struct Request {
    std::vector<int> seeds{1, 2, 3};
    float hours = 20.0f;
    bool goesOn = false;
    fs::path homes;
    fs::path plot;
    std::string dataUrl;
    std::vector<std::string> without;

    fs::path HomeOf(int seed) const { return homes / fmt::format("seed-{}", seed); }
};

platform::Settings SettingsOf(const Request& request, int seed) {
    std::vector<std::string> options{"--home", request.HomeOf(seed), "--seed", std::to_string(seed), "--language",
                                     "en",     "--country",          "US"};
    if (!request.dataUrl.empty()) options.insert(options.end(), {"--data-url", request.dataUrl});
    return app::ParseOptions(app::Program::Driver, options).settings;
}

void Play(const Request& request, int seed) {
    app::Game game(SettingsOf(request, seed));
    app::Driver driver(game);
    for (const std::string& habit : request.without) driver.GetAutoplayer().GiveUp(habit);
    const fs::path home = request.HomeOf(seed);
    Diary diary = Diary::Load(home);
    diary.seed = seed;
    Recorder recorder(driver, diary);
    driver.Execute("start");

    const float processorSecondsBefore = diary.processorSeconds;
    const int limit = engine::ToInt(request.hours * kHour);
    // Stops before the limit once every milestone is reached, unless goesOn is set. A resumed
    // diary that is already there plays nothing more.
    while (diary.seconds < limit && (request.goesOn || std::ranges::count(diary.reachedAt, Diary::kNever) > 0)) {
        try {
            // The last stretch is cut to fit: at 71900 of 72000 seconds it plays 100 rather than
            // 300.
            driver.Execute(fmt::format("autoplay {}", std::min(kSecondsBetweenSaves, limit - diary.seconds)));
        } catch (const engine::Error& error) {
            driver.Execute("shot " + (home / "stuck.png").string());
            throw engine::Error(fmt::format("after {}: {} (see stuck.png in {})", Duration(diary.seconds), error.what(),
                                            home.string()));
        }
        // The clock counts from the start of this process, so it is added to the total from before
        // the loop; adding it to the running total would count earlier stretches again.
        diary.processorSeconds = processorSecondsBefore + static_cast<float>(std::clock()) / CLOCKS_PER_SEC;
        diary.Save(home);
    }
}

/// A process holds one game at a time, so each seed gets its own.
bool PlayAll(const Request& request) {
    for (int seed : request.seeds) {
        // The parent goes on to the next seed, and so it does when fork fails; that seed then has
        // no child, which leaves the count of finished ones short.
        if (fork() != 0) continue;
        try {
            Play(request, seed);
        } catch (const std::exception& error) {
            std::cerr << "seed " << seed << ": " << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
        // Ends the child here, so that it never runs on into the parent's loop or report. It also
        // skips static destructors and the flushing of output buffers copied from the parent.
        std::_Exit(EXIT_SUCCESS);
    }
    std::size_t finished = 0;
    // A result of -1 says that no child is left. A status of 0 is a normal exit with success, so a
    // child killed by a signal is not counted.
    for (int status = 0; wait(&status) > 0;) finished += status == 0;
    return finished == request.seeds.size();
}

bool Report(const Request& request) {
    std::vector<Diary> diaries;
    bool isMet = true;
    for (int seed : request.seeds) {
        const Diary& diary = diaries.emplace_back(Diary::Load(request.HomeOf(seed)));
        isMet &= std::ranges::count(Judge(diary), Finding::Result::Missed, &Finding::result) == 0;
        std::cout << Story(diary) << '\n';
    }
    std::cout << FindingsTable(diaries);
    if (!request.plot.empty() && !engine::WriteFileAtomically(request.plot, Plot(diaries))) {
        std::cerr << "cannot write " << request.plot << '\n';
        return false;
    }
    return isMet;
}

int PlayAndReport(int argc, char** argv) {
    Request request;
    CLI::App parser("Autoplays the game and says when each milestone fell. See docs/balance.md.");
    parser.add_option("--homes", request.homes, "Holds a home for each seed; one that is there is resumed")->required();
    parser.add_option("--seeds", request.seeds, "Played side by side")->delimiter(',')->capture_default_str();
    parser.add_option("--hours", request.hours, "Of play in all, at most")->capture_default_str();
    parser.add_flag("--go-on", request.goesOn, "Play on after the last milestone");
    parser.add_option("--without", request.without, "Habits to give up, such as 'return'")->delimiter(',');
    parser.add_option("--data-url", request.dataUrl, "Other tables than the baked ones");
    parser.add_option("--plot", request.plot, "The SVG file to write");
    // Returns from this function on --help or a bad option, before any game starts.
    CLI11_PARSE(parser, argc, argv);

    const bool hasPlayed = PlayAll(request);
    // Report stands first in the condition, so that the results are printed even when a seed has
    // failed.
    return Report(request) && hasPlayed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// A diary that cannot be read, for one, ends the run with its reason rather than an abort.
int main(int argc, char** argv) {
    try {
        return PlayAndReport(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
