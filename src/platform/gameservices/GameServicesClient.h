#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"

namespace platform {

/// What is known of an opened saved game, apart from its content.
struct SavedGame {
    std::string name;
    std::string description;
    std::chrono::milliseconds playedTime{0};
};

/// What the game needs of a provider of sign-in, saved games and leaderboards.
/// Every answer comes on a later frame, if it comes at all, and not once its `owner` has ended.
class GameServicesClient {
public:
    using Done = std::function<void(bool isSuccess)>;
    /// Is given nothing on a failure.
    template <class T>
    using Answer = std::function<void(std::optional<T>)>;

    virtual ~GameServicesClient() = default;

    /// Configures the client, with saved games.
    virtual void Activate(const std::string& appId) = 0;
    /// Whether the network that the provider needs is there.
    virtual bool IsReachable() const = 0;

    virtual void SignIn(const engine::Lifetime& owner, Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty until signed in.
    virtual std::string UserId() const = 0;

    /// Resolves conflicts between copies by itself. A game that was never saved opens, and reads as empty.
    virtual void OpenSavedGame(const engine::Lifetime& owner, std::string name, Answer<SavedGame> answer) = 0;
    /// Stores `bytes` with the description and played time that `game` now holds.
    virtual void CommitSavedGame(const engine::Lifetime& owner, SavedGame game, std::string bytes, Done done) = 0;
    virtual void ReadSavedGame(const engine::Lifetime& owner, SavedGame game, Answer<std::string> answer) = 0;

    virtual void ReportScore(const engine::Lifetime& owner, std::string leaderboardId, std::int64_t score,
                             Done done) = 0;
    virtual void ShowLeaderboard() = 0;
};

/// The provider in use: `LocalGameServices`, unless another has been set.
GameServicesClient& GameServices();
void SetGameServices(std::unique_ptr<GameServicesClient> provider);

}  // namespace platform
