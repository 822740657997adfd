/*
 * Carries the player data to and from one saved game through a chain of callbacks. Begin marks the
 * operation as under way, checks the network and signs in if needed; then the saved game is
 * opened, and written or read. The chain ends in a complete or a failed signal, which also clears
 * the operation's flag. One watchdog timer, shared by saving and loading, raises the failure for
 * whatever is still marked when it runs out.
 */
#include "services/cloud/GpgsManager.h"

#include "platform/Settings.h"
#include "platform/WallClock.h"
#include "services/cloud/UserDataBundle.h"

using platform::GameServices;

void GpgsManager::Awake() {
    _networkTimer.SetDuration(kWatchdogSeconds);
    _networkTimer.SetTimerUpdateObservable(Node().Frames(), [this] {
        // An operation that has ended has cleared its flag, so only one that still waits for an
        // answer is failed here.
        if (_isSaving) OnFailedSaveData.Raise();
        if (_isLoading) OnFailedLoadData.Raise();
    });
    // The signals themselves clear the flags, so no step of the chain has to do it, whichever way
    // it ends.
    OnCompleteLoadData.Events().Merge(OnFailedLoadData.Events()).Connect(*this, [this] { _isLoading = false; });
    OnCompleteSaveData.Events().Merge(OnFailedSaveData.Events()).Connect(*this, [this] { _isSaving = false; });
}

void GpgsManager::Init() {
    if (!std::exchange(_isInit, true)) GameServices().Activate(platform::CurrentSettings().gameServicesAppId);
}

void GpgsManager::SignIn(std::function<void()> onSuccess, std::function<void()> onFail) {
    engine::Log("Sign in GPGS");
    if (GameServices().IsSignedIn()) return;
    GameServices().SignIn(*this, [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool isSuccess) {
        if (const auto& callback = isSuccess ? onSuccess : onFail) callback();
        engine::Log("{}", isSuccess ? "Sign Success" : "Sign Failed");
    });
}

void GpgsManager::WhenSignedIn(std::function<void()> operation, std::function<void()> onFail) {
    if (GameServices().IsSignedIn()) return operation();
    SignIn(std::move(operation), std::move(onFail));
}

void GpgsManager::Begin(bool& isUnderWay, const engine::Signal<>& onFailed, std::function<void()> operation) {
    // A repeated request does not start the timer again, but it still goes on to run its operation
    // once more.
    if (!std::exchange(isUnderWay, true)) _networkTimer.IsUpdate = true;
    // The flag must be set before this, because raising the failure clears it. In the other order
    // it would stay set until the watchdog ran out.
    if (!GameServices().IsReachable()) return onFailed.Raise();
    // The lambda may run after this call has returned. The reference holds because both callers
    // pass a member signal.
    WhenSignedIn(std::move(operation), [&onFailed] { onFailed.Raise(); });
}

void GpgsManager::OpenSavedGame(void (GpgsManager::*onOpened)(OpenedGame)) {
    // Saving and loading open the same saved game and differ only in the member function that
    // receives it.
    GameServices().OpenSavedGame(*this, SavedGameName(GameServices().UserId()), std::bind_front(onOpened, this));
}

void GpgsManager::SaveGame(bool /*isUUID*/) {
    Begin(_isSaving, OnFailedSaveData, [this] { SavingInCloud(); });
}

void GpgsManager::SavingInCloud() {
    // Written only after sign-in, so the bundle has the data of that moment. A member keeps the
    // text until the commit, which happens in a later callback.
    _saveData = UserDataBundle::Write();
    OpenSavedGame(&GpgsManager::OnSavedGameOpendToSave);
}

void GpgsManager::OnSavedGameOpendToSave(OpenedGame game) {
    if (!game) {
        OnFailedSaveData.Raise();
        return engine::Log("Failed Save game");
    }
    const platform::LocalTime now = platform::WallClock::Now();
    game->description = "Saved at " + platform::DateTime::From(now).Text();
    // The time since local midnight: a save at 01:30:00 gives 5,400,000 milliseconds.
    game->playedTime = std::chrono::floor<std::chrono::milliseconds>(now - std::chrono::floor<std::chrono::days>(now));
    GameServices().CommitSavedGame(*this, *game, _saveData, std::bind_front(&GpgsManager::OnSaveGameWritten, this));
}

void GpgsManager::OnSaveGameWritten(bool isSuccess) {
    (isSuccess ? OnCompleteSaveData : OnFailedSaveData).Raise();
    engine::Log("{}", isSuccess ? "Save Complete" : "Save Failed");
}

void GpgsManager::LoadGame(bool /*isUUID*/) {
    Begin(_isLoading, OnFailedLoadData, [this] { LoadingInCloud(); });
}

void GpgsManager::LoadingInCloud() {
    OpenSavedGame(&GpgsManager::OnSaveGameOpendToRead);
}

void GpgsManager::OnSaveGameOpendToRead(OpenedGame game) {
    engine::Log("on save game open");
    if (game) return LoadGameData(*game);
    OnFailedLoadData.Raise();
    engine::Log("Failed Load");
}

void GpgsManager::LoadGameData(const platform::SavedGame& game) {
    engine::Log("load game data");
    GameServices().ReadSavedGame(*this, game, std::bind_front(&GpgsManager::OnSaveGameDataRead, this));
}

void GpgsManager::OnSaveGameDataRead(const std::optional<std::string>& bundle) {
    if (!bundle) engine::Log("Failed Load");
    // An empty text counts as a failed read, so it never reaches Apply.
    if (!bundle || bundle->empty()) return OnFailedLoadData.Raise();
    try {
        UserDataBundle::Apply(*bundle);
    } catch (const engine::Error& error) {
        engine::LogWarning("The saved game cannot be used: {}", error.what());
        return OnFailedLoadData.Raise();
    }
    // Set up before the signal, because a listener may load a scene at once, and that load must
    // find the timer in order to cancel it.
    EnsureSceneReloads();
    OnCompleteLoadData.Raise();
}

// An answer may come when nobody waits for it any more, and a scene that went on would never be saved.
void GpgsManager::EnsureSceneReloads() {
    // Unscaled time lets the 4 seconds pass even while the game's time is stopped. Any scene load
    // ends the wait; otherwise the current scene is loaded again.
    _reloadTimer = engine::Seconds(kReloadGraceSeconds, engine::Clock::Unscaled)
                       .TakeUntil(engine::Scene::OnLoaded().Events())
                       .Connect(*this, [] {
                           if (!engine::Scene::Name().empty()) engine::Scene::Load(engine::Scene::Name());
                       });
}

void GpgsManager::ShowLeaderBoard() {
    // No failure callback is given, so a failed sign-in shows nothing.
    WhenSignedIn([] { GameServices().ShowLeaderboard(); });
}

void GpgsManager::ReportScore(const std::string& id, int data) {
    if (!GameServices().IsSignedIn()) return;
    GameServices().ReportScore(*this, id, data, [](bool isSuccess) {
        engine::Log("{} report leader board score", isSuccess ? "success" : "failed");
    });
}
