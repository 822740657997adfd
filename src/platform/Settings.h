#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct AdvertUnits {
    std::string rewardedVideo;
    std::string interstitial;
    std::string banner;
};

/// Everything that the command line or a configuration file can set. See docs/driver.md.
struct Settings {
    /// Where everything of the player's is kept. Empty in a test that keeps nothing.
    std::filesystem::path home;
    /// Saved games and scores. Empty means "cloud" under the home; see `CloudFolder`.
    std::filesystem::path cloudDir;
    /// The folder below which the movement editor keeps its files. Empty means the home; see `EditorFolder`.
    std::filesystem::path editorDir;
    /// The game-data server, without the language folder and with no slash at the end.
    std::string dataUrl;

    /// ISO 639, in lower case.
    std::string language = "en";
    /// ISO 3166, or empty when it is not known.
    std::string country;

    std::string scene = "StartScene";
    bool debugPanel = false;
    std::optional<std::uint64_t> seed;

    std::string privacyPolicyUrl = "https://velmora.example/privacy";
    /// Scheme, host and port of the server that holds the consent pages.
    std::string consentServerUrl = "http://consent.velmora.example:33364";
    std::string socialPageUrl = "https://social.example/velmora";
    /// Scheme and host of the store that lists the game.
    std::string storeUrl = "https://store.example";
    std::string supportEmail = "support@velmora.example";
    /// The page that the test network client posts to.
    std::string testClientUrl = "http://127.0.0.1:8080/Default.aspx";

    AdvertUnits advertUnits{"rewarded-video", "interstitial", "banner"};
    AdvertUnits testAdvertUnits{"test-rewarded-video", "test-interstitial", "test-banner"};
    std::string gameServicesAppId = "velmora";
    std::string leaderboardId = "best-stage";
    /// A secret: it has no default, and is never logged or shown.
    std::string attributionKey;
    std::string storeAppId;

    /// These throw `engine::Error` when they need the home and there is none.
    std::filesystem::path HomeFolder() const;
    std::filesystem::path CloudFolder() const;
    std::filesystem::path EditorFolder() const;
};

/// The settings of the running game. The program fills them in before the first scene; so may a test.
Settings& CurrentSettings();

}  // namespace platform
