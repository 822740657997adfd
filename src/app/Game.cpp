#include "app/Game.h"

#include <cstdlib>
#include <cstring>
#include <random>

#include "app/CaughtSignals.h"
#include "app/Components.h"
#include "app/DataChecks.h"
#include "app/Installation.h"
#include "battle/movement/MovementData.h"
#include "engine/Core.h"
#include "engine/data/Files.h"
#include "foundation/data/DataCache.h"
#include "foundation/player/StoredText.h"
#include "platform/Dialog.h"
#include "platform/GameLog.h"
#include "platform/Preferences.h"
#include "platform/Refusal.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/cloud/GpgsManager.h"
#include "tools/editor/MovementFile.h"

namespace app {

Game::Game(const platform::Settings& settings) : _lock(settings.HomeFolder()), _world(InstalledFolder() / "assets") {
    platform::CurrentSettings() = settings;
    platform::GameLog::Open(settings.home / "velmora.log", engine::LogLevel::Warning);
    // A write that was stopped leaves its draft beside its file: in the home, as the cache's index does,
    // or in the cloud's folder or the editor's. Those folders may be the player's own, so only drafts of
    // the files that the game writes there go.
    engine::RemoveStaleDrafts(settings.HomeFolder(), {DataCache::kIndexFile});
    engine::RemoveStaleDrafts(settings.CloudFolder(),
                              platform::LocalGameServices::FileNames(GpgsManager::SavedGameName));
    engine::RemoveStaleDrafts(
        settings.EditorFolder() / MovementFile::kSubfolder,
        {Tovren::Movement::kStepsFile, Tovren::Movement::kGroupsFile, Tovren::Movement::kStartsFile});
    platform::Preferences::Open(settings.home / "prefs.db");
    // Those that a kill, or the player's leaving, kept from being seen at an earlier start.
    _owedNotices = platform::Preferences::OwedNotices();
    engine::Random() = engine::RandomGenerator(settings.seed ? *settings.seed : std::random_device()());
    RegisterGameComponents(engine::Global<engine::ComponentRegistry>());
    AddDataChecks(engine::Global<GameDataChecks>());
    StoredText::SetNotice(platform::DamagedSaveDialog::Show);
}

Game::~Game() {
    platform::Preferences::Flush();
}

void Game::Step() {
    // An action that stores several values, a purchase with its price and its goods, is never found
    // half stored after a kill: the frame in which it happens writes all of it, or nothing. A frame that
    // throws, which stops the game, writes nothing, and the save stays as the last whole frame left it:
    // a broken scene or template may have ended an action half-way, and the rest of the frame went on.
    platform::Preferences::AllOrNothing([this] { _world.Step(); });
}

void Game::Save() {
    constexpr std::chrono::seconds kPatience(5);
    // The game's text of the refusal below.
    constexpr int kUnsavedText = 2214;
    const std::string file = (platform::CurrentSettings().home / "prefs.db").string();
    const CaughtSignals caught;
    try {
        platform::Preferences::FlushWaiting(kPatience, [&caught] { return caught.Last() != 0; });
    } catch (const engine::Error& error) {
        // Told to end, the game ends as it would when the player declines the question below.
        if (const int signal = caught.Last()) {
            engine::LogError(
                "This run's progress could not be saved in {}: the game was told to end while it waited "
                "for another program to let go of that file (SIG{})",
                file, sigabbrev_np(signal));
            std::_Exit(EXIT_FAILURE);
        }
        throw platform::Refusal(kUnsavedText, {file, error.what()});
    }
}

void Game::Start() {
    engine::Scene::Load(platform::CurrentSettings().scene);
    Step();
    for (const std::string& notice : _owedNotices) platform::DamagedSaveDialog::Show(notice);
}

}  // namespace app
