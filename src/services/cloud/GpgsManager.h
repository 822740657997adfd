#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/framework/SingletonBase.h"
#include "foundation/util/Timer.h"
#include "platform/gameservices/GameServicesClient.h"

/// Signs the player in to the game services, saves the player data to the cloud and loads them back,
/// and reaches the leaderboard.
class GpgsManager : public SingletonBase<GpgsManager> {
public:
    /// The player data are now the cloud's, and ignore the running scene until a scene is loaded.
    /// Whoever asked for the load reloads the scene; failing that, this service does after a while.
    engine::Signal<> OnCompleteLoadData;
    engine::Signal<> OnCompleteSaveData;
    /// Nothing has changed. An answer that comes after the watchdog's failure still raises its own event.
    engine::Signal<> OnFailedLoadData;
    engine::Signal<> OnFailedSaveData;

    /// Only the first call does anything. It does not sign in.
    void Init();
    /// Calls neither when the player is signed in already. They may run after their caller has gone.
    void SignIn(std::function<void()> onSuccess = {}, std::function<void()> onFail = {});

    /// These sign in when they have to. `isUUID` has no effect.
    void SaveGame(bool isUUID = false);
    void LoadGame(bool isUUID = false);
    void ShowLeaderBoard();
    /// Only for a player who is signed in.
    void ReportScore(const std::string& id, int data);

    /// The one saved game of the player with this user id.
    static std::string SavedGameName(const std::string& userId) { return userId + "_data"; }

private:
    using OpenedGame = std::optional<platform::SavedGame>;

    static constexpr float kWatchdogSeconds = 30.0f;
    /// Longer than the settings screen takes to reload the scene.
    static constexpr float kReloadGraceSeconds = 4.0f;

    void Awake() override;

    void Begin(bool& isUnderWay, const engine::Signal<>& onFailed, std::function<void()> operation);
    void WhenSignedIn(std::function<void()> operation, std::function<void()> onFail = {});
    void OpenSavedGame(void (GpgsManager::*onOpened)(OpenedGame));

    void SavingInCloud();
    void OnSavedGameOpendToSave(OpenedGame game);
    void OnSaveGameWritten(bool isSuccess);

    void LoadingInCloud();
    void OnSaveGameOpendToRead(OpenedGame game);
    void LoadGameData(const platform::SavedGame& game);
    void OnSaveGameDataRead(const std::optional<std::string>& bundle);
    void EnsureSceneReloads();

    std::string _saveData;
    bool _isInit = false;
    bool _isSaving = false;
    bool _isLoading = false;
    /// Shared by both operations. Once started it runs out, whatever ends meanwhile.
    Timer _networkTimer;
    engine::Subscription _reloadTimer;
};
