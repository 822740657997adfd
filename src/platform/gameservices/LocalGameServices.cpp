#include "platform/gameservices/LocalGameServices.h"

#include "engine/Core.h"
#include "engine/data/Files.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/Settings.h"
#include "platform/WallClock.h"
#include "platform/gameservices/LeaderboardPanel.h"

namespace platform {

namespace {

struct Script {
    CloudMode mode = CloudMode::Ok;
};

/// The defaults are fixed, so that losing the profile never loses the saved game named after it.
struct Profile {
    std::string id = "local-player";
    std::string name = "Captain";
    ENGINE_RECORD(id, name)
};

struct SavedGameDetails {
    std::string description;
    int playedMilliseconds = 0;
    ENGINE_RECORD(description, playedMilliseconds)
};

/// Escaped, so that no name leads out of the folder.
std::string CloudName(std::string_view name, const char* extension) {
    return Http::Escape(name) + extension;
}

std::filesystem::path CloudFile(std::string_view name, const char* extension) {
    return CurrentSettings().CloudFolder() / CloudName(name, extension);
}

/// The bounds on what is read from the folder, which others may write to as well. A bundle of a late game
/// is some 3 KB. Its board holds at most 20 fighters; its other lists grow by an entry for each animal,
/// piece of furniture or part that is gained, about 30 bytes, and years of play would not fill 4 MB.
constexpr std::size_t kMostBundleBytes = 4 * engine::kMegabyte;
/// The profile and the details of a saved game are a name and a description, both far shorter.
constexpr std::size_t kMostRecordBytes = 64 * engine::kKilobyte;

/// The defaults when the file is missing, damaged or refused.
template <class T>
T ReadRecord(const std::filesystem::path& file) {
    return engine::TryFromJsonText<T>(engine::ReadFile(file, kMostRecordBytes).value_or("{}")).value_or(T());
}

template <class T>
bool WriteRecord(const std::filesystem::path& file, const T& record) {
    return engine::WriteFileAtomically(file, engine::ToJson(record).Dump(engine::Json::Layout::Indented));
}

bool IsAbsent(const std::filesystem::path& file) {
    std::error_code error;
    return !std::filesystem::exists(file, error) && !error;
}

}  // namespace

/// Like a server, it does the work even when nobody is left to hear the answer.
template <class Result, class Work>
void LocalGameServices::Request(const engine::Lifetime& owner, std::function<void(Result)> answer, Work work) {
    CloudMode mode = engine::Global<Script>().mode;
    if (mode == CloudMode::Silent) return;
    bool isServed = mode == CloudMode::Ok && IsReachable();
    engine::NextFrame(_requests, [isServed, isHeard = owner.AliveFlag(), answer = std::move(answer), work] {
        Result result = isServed ? work() : Result();
        if (*isHeard && answer) answer(std::move(result));
    });
}

void LocalGameServices::SetMode(CloudMode mode) {
    engine::Global<Script>().mode = mode;
}

std::vector<std::string> LocalGameServices::FileNames(
    const std::function<std::string(const std::string&)>& savedGameOf) {
    // As a sign-in reads the profile, which has its fixed defaults when there is none.
    const std::string savedGame = savedGameOf(ReadRecord<Profile>(CloudFile("profile", ".json")).id);
    return {CloudName("profile", ".json"), CloudName(savedGame, ".save"), CloudName(savedGame, ".details.json"),
            CloudName(CurrentSettings().leaderboardId, ".scores.json")};
}

void LocalGameServices::Activate(const std::string&) {}

bool LocalGameServices::IsReachable() const {
    return Network::IsReachable("file:///");
}

void LocalGameServices::SignIn(const engine::Lifetime& owner, Done done) {
    Request(owner, std::move(done), [this] {
        auto file = CloudFile("profile", ".json");
        if (IsAbsent(file) && !WriteRecord(file, Profile())) return false;
        auto profile = ReadRecord<Profile>(file);
        _userId = profile.id;
        _userName = profile.name;
        return IsSignedIn();
    });
}

void LocalGameServices::OpenSavedGame(const engine::Lifetime& owner, std::string name, Answer<SavedGame> answer) {
    Request(owner, std::move(answer), [this, name]() -> std::optional<SavedGame> {
        if (!IsSignedIn()) return std::nullopt;
        auto details = ReadRecord<SavedGameDetails>(CloudFile(name, ".details.json"));
        return SavedGame{name, details.description, std::chrono::milliseconds(details.playedMilliseconds)};
    });
}

void LocalGameServices::CommitSavedGame(const engine::Lifetime& owner, SavedGame game, std::string bytes, Done done) {
    Request(owner, std::move(done), [this, game, bytes] {
        if (!IsSignedIn() || !engine::WriteFileAtomically(CloudFile(game.name, ".save"), bytes)) return false;
        // The details only describe the game, which is saved with or without them.
        SavedGameDetails details{game.description, static_cast<int>(game.playedTime.count())};
        WriteRecord(CloudFile(game.name, ".details.json"), details);
        return true;
    });
}

void LocalGameServices::ReadSavedGame(const engine::Lifetime& owner, SavedGame game, Answer<std::string> answer) {
    Request(owner, std::move(answer), [this, game]() -> std::optional<std::string> {
        if (!IsSignedIn()) return std::nullopt;
        auto file = CloudFile(game.name, ".save");
        return IsAbsent(file) ? std::string() : engine::ReadFile(file, kMostBundleBytes);
    });
}

void LocalGameServices::ReportScore(const engine::Lifetime& owner, std::string leaderboardId, std::int64_t score,
                                    Done done) {
    Request(owner, std::move(done), [this, leaderboardId, score] {
        std::string now = DateTime::From(WallClock::Now()).Text();
        Leaderboard::Entry entry{_userName, score, now.substr(0, now.find(' '))};
        return IsSignedIn() && Leaderboard(CloudFile(leaderboardId, ".scores.json")).Submit(entry);
    });
}

void LocalGameServices::ShowLeaderboard() {
    if (!IsSignedIn() || engine::Scene::Find<LeaderboardPanel>()) return;
    Leaderboard board(CloudFile(CurrentSettings().leaderboardId, ".scores.json"));
    engine::Template::Find("platform/LeaderboardPanel").Instantiate<LeaderboardPanel>()->Show(board);
}

}  // namespace platform
