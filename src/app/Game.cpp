#include "app/Game.h"

#include <random>

#include "app/Components.h"
#include "app/DataChecks.h"
#include "app/Installation.h"
#include "engine/Core.h"
#include "engine/data/Files.h"
#include "foundation/player/StoredText.h"
#include "platform/Dialog.h"
#include "platform/GameLog.h"
#include "platform/Preferences.h"
#include "platform/Refusal.h"
#include "tools/editor/MovementFile.h"

namespace app {

Game::Game(const platform::Settings& settings) : _lock(settings.HomeFolder()), _world(InstalledFolder() / "assets") {
    platform::CurrentSettings() = settings;
    platform::GameLog::Open(settings.home / "velmora.log", engine::LogLevel::Warning);
    // A write that was stopped leaves its draft beside its file: in the home, as the cache's index does,
    // or in the cloud's folder or the editor's.
    for (const auto& folder :
         {settings.HomeFolder(), settings.CloudFolder(), settings.EditorFolder() / MovementFile::kSubfolder})
        engine::RemoveStaleDrafts(folder);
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
    // The message below as the game's texts say it, in the player's language.
    constexpr int kUnsavedText = 2214;
    try {
        platform::Preferences::FlushWaiting(kPatience);
    } catch (const engine::Error& error) {
        const std::string file = (platform::CurrentSettings().home / "prefs.db").string();
        throw platform::Refusal(
            fmt::format("the latest progress could not be saved in {} ({}). Close any other program that uses that "
                        "file, or make room on the disk",
                        file, error.what()),
            kUnsavedText, {file, error.what()});
    }
}

void Game::Start() {
    engine::Scene::Load(platform::CurrentSettings().scene);
    Step();
    for (const std::string& notice : _owedNotices) platform::DamagedSaveDialog::Show(notice);
}

}  // namespace app
