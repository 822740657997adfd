#pragma once

#include "platform/gameservices/GameServicesClient.h"

namespace platform {

/// How the stand-in answers: truthfully, with a failure, or never.
enum class CloudMode { Ok, Fail, Silent };

/// Stands in for game services with files in the cloud folder. The folder is the account: every home
/// that uses it signs in as the same player. The latest commit wins, and a leaderboard keeps the best scores.
class LocalGameServices : public GameServicesClient {
public:
    /// `Ok` until it is set. It applies to the requests made from then on.
    static void SetMode(CloudMode mode);

    /// The names of the files that it writes in the cloud folder: the profile, the saved game that the
    /// profile's player names `savedGameOf(id)`, and the leaderboard of the settings.
    static std::vector<std::string> FileNames(const std::function<std::string(const std::string&)>& savedGameOf);

    void Activate(const std::string& appId) override;
    bool IsReachable() const override;

    void SignIn(const engine::Lifetime& owner, Done done) override;
    bool IsSignedIn() const override { return !_userId.empty(); }
    std::string UserId() const override { return _userId; }

    void OpenSavedGame(const engine::Lifetime& owner, std::string name, Answer<SavedGame> answer) override;
    void CommitSavedGame(const engine::Lifetime& owner, SavedGame game, std::string bytes, Done done) override;
    void ReadSavedGame(const engine::Lifetime& owner, SavedGame game, Answer<std::string> answer) override;

    void ReportScore(const engine::Lifetime& owner, std::string leaderboardId, std::int64_t score, Done done) override;
    void ShowLeaderboard() override;

private:
    template <class Result, class Work>
    void Request(const engine::Lifetime& owner, std::function<void(Result)> answer, Work work);

    engine::Lifetime _requests;
    std::string _userId;
    std::string _userName;
};

}  // namespace platform
