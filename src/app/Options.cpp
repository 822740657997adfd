/*
 * Builds the options in layers, each giving way to the next: the locale of the environment, the
 * configuration file, then the command line. The parser writes straight into the fields of
 * `settings`, so whatever a field holds before parsing is its default. That is why the locale is
 * read before the arguments, and why `Complete` comes last, when a field that is still empty is
 * known not to have been given. A request for help or the version becomes a reply, and a parsing
 * failure becomes an `engine::Error`.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>

#include "app/Installation.h"
#include "engine/core/Error.h"
#include "engine/data/Files.h"
#include "platform/Http.h"

namespace app {

namespace {

namespace fs = std::filesystem;

/// A line for each of some thirty options comes to a few kilobytes, even with long addresses.
constexpr std::size_t kMostConfigBytes = 64 * engine::kKilobyte;

std::string Environment(const char* name) {
    // A string cannot be built from a null pointer, so an unset variable reads as empty, the same
    // as one that is set to nothing.
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DefaultHome() {
    // A relative XDG_DATA_HOME is passed over like an unset one, since the home would then depend
    // on the working directory.
    if (fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / "velmora";
    if (fs::path user = Environment("HOME"); !user.empty()) return user / ".local/share/velmora";
    throw engine::Error("neither XDG_DATA_HOME nor HOME is set: name a folder with --home");
}

/// From a locale such as "ko_KR.UTF-8". One like "C" changes nothing.
void ReadLocale(platform::Settings& settings) {
    std::string locale;
    // The first variable that is not empty wins, so LC_ALL overrides LANG, but an empty LC_ALL
    // does not hide it.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty()) locale = Environment(variable);
    std::smatch parts;
    // The whole locale must match: "ko_KR.UTF-8" gives "ko" and "KR", while "ko" alone gives the
    // language and empties the country. "C" and "POSIX" do not match, and leave both settings as
    // they were.
    if (!std::regex_match(locale, parts, std::regex("([a-z]{2,3})(?:_([A-Z]{2}))?(?:[.@].*)?"))) return;
    settings.language = parts[1];
    settings.country = parts[2];
}

// Text without a colon is taken as a folder, made absolute and turned into a file URL; text with
// one is kept as an address. Trailing slashes go in both cases, so that a language folder can be
// joined on with a single slash.
std::string FolderUrl(std::string address) {
    if (address.find(':') == std::string::npos) address = platform::Http::FileUrl(fs::absolute(address));
    while (address.ends_with('/')) address.pop_back();
    return address;
}

// The parser keeps references to these fields and writes to them as it parses, so `settings` must
// stay in place until the configuration file has been parsed too.
void DescribeGame(CLI::App& parser, platform::Settings& settings) {
    parser.add_option("--home", settings.home, "Where everything of the player's is kept")->type_name("DIR");
    parser.add_option("--data-url", settings.dataUrl, "The game-data server, without the language folder")
        ->type_name("URL");
    parser.add_option("--cloud-dir", settings.cloudDir, "Where saved games and scores go")->type_name("DIR");
    parser.add_option("--editor-dir", settings.editorDir, "Where the movement editor's files go")->type_name("DIR");
    parser.add_option("--language", settings.language, "The device's language")->type_name("CODE");
    parser.add_option("--country", settings.country, "The device's network country")->type_name("CODE");
    parser.add_option("--scene", settings.scene, "The first scene")->type_name("NAME")->capture_default_str();
    parser.add_flag("--debug-panel", settings.debugPanel, "Show the debug panel and readouts");
    parser.add_option("--seed", settings.seed, "The random seed")->type_name("N");
}

void DescribeServices(CLI::App& parser, platform::Settings& settings) {
    auto add = [&parser](const char* name, std::string& value, const char* description) {
        // The help shows the value that the field holds at this moment as the default, so this has
        // to run before anything is parsed.
        parser.add_option(name, value, description)->capture_default_str()->group("Addresses, keys and identifiers");
    };
    add("--privacy-policy-url", settings.privacyPolicyUrl, "The privacy policy");
    add("--consent-server-url", settings.consentServerUrl, "The server of the consent pages");
    add("--social-page-url", settings.socialPageUrl, "The maker's page on a social network");
    add("--store-url", settings.storeUrl, "The store that lists the game");
    add("--support-email", settings.supportEmail, "Where support mail goes");
    add("--test-client-url", settings.testClientUrl, "The page that the test network client posts to");
    add("--rewarded-video-unit", settings.advertUnits.rewardedVideo, "The advert unit of rewarded videos");
    add("--interstitial-unit", settings.advertUnits.interstitial, "The advert unit of interstitials");
    add("--banner-unit", settings.advertUnits.banner, "The advert unit of banners");
    add("--test-rewarded-video-unit", settings.testAdvertUnits.rewardedVideo, "The test unit of rewarded videos");
    add("--test-interstitial-unit", settings.testAdvertUnits.interstitial, "The test unit of interstitials");
    add("--test-banner-unit", settings.testAdvertUnits.banner, "The test unit of banners");
    add("--game-services-app-id", settings.gameServicesAppId, "The game's identifier with the game services");
    add("--leaderboard-id", settings.leaderboardId, "The leaderboard of best stages");
    add("--attribution-key", settings.attributionKey, "The attribution service's key; best kept in the file");
    add("--store-app-id", settings.storeAppId, "The game's identifier in the store");
}

/// Read here rather than by the parser, which would wait for ever on a pipe and fill memory from a device.
/// What the command line gave wins.
void ReadConfig(CLI::App& parser, const fs::path& file) {
    engine::FileRead read = engine::ReadFileOrFault(file, kMostConfigBytes);
    // Missing content with an empty fault means that the file does not exist; any other failure
    // brings its own words.
    if (!read.content) {
        throw engine::Error(fmt::format("cannot read the configuration file {}: {}", file.string(),
                                        read.fault.empty() ? "there is no such file" : read.fault));
    }
    std::istringstream lines(*read.content);
    // This second pass adds to the results of the first instead of clearing them, which is how an
    // option from the command line keeps its value.
    parser.parse_from_stream(lines);
}

void Complete(platform::Settings& settings) {
    // The environment is consulted only when no home was given, so `--home` works even where
    // neither variable is set.
    if (settings.home.empty()) settings.home = DefaultHome();
    settings.dataUrl =
        settings.dataUrl.empty() ? platform::Http::FileUrl(InstalledFolder() / "data") : FolderUrl(settings.dataUrl);
    // "KO" becomes "ko". The classic locale keeps the result the same whatever locale the process
    // runs in.
    for (char& letter : settings.language) letter = std::tolower(letter, std::locale::classic());
}

}  // namespace

Options ParseOptions(Program program, const std::vector<std::string>& arguments) {
    Options options;
    ReadLocale(options.settings);

    CLI::App parser("Velmora, an idle merge-and-shoot game.", program == Program::Driver ? "velmora-drive" : "velmora");
    // An option given twice takes its last value instead of being an error. The defaults reach
    // only options added after this line, so it comes before the descriptions.
    parser.option_defaults()->take_last();
    DescribeGame(parser, options.settings);
    DescribeServices(parser, options.settings);
    fs::path config;
    // Not being configurable, this option works on the command line alone: a configuration file
    // cannot name another one.
    parser.add_option("--config", config, "A file of `name = \"value\"` lines for any of these")
        ->type_name("FILE")
        ->configurable(false);
    // A misspelt name in the file is reported as an error rather than passed over.
    parser.allow_config_extras(CLI::config_extras_mode::error);
    parser.set_version_flag("--version", "Velmora " VELMORA_VERSION);
    if (program == Program::Driver) {
        parser.add_option("SCRIPT", options.script, "Commands, one a line; without it, standard input");
        // Set before parsing, so `--seed` still replaces it; without that, every run of the driver
        // starts from the same seed.
        options.settings.seed = 1;
    } else {
        parser.add_option("--frames", options.frames, "Quit after showing N frames, and say when the first is shown")
            ->type_name("N")
            ->check(CLI::PositiveNumber);
    }

    try {
        // This overload of `parse` takes its arguments from the back, so they are handed over
        // reversed: "--seed 5" goes in as "5", "--seed".
        parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        if (!config.empty()) ReadConfig(parser, config);
        Complete(options.settings);
    } catch (const CLI::CallForHelp&) {
        // Requests for help and the version are kinds of `ParseError` too, so their handlers must
        // come before the general one. They leave the block before `Complete`, so both work
        // without a usable home.
        options.reply = parser.help();
    } catch (const CLI::CallForVersion& version) {
        options.reply = std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        throw engine::Error(std::string(error.what()) + " (see --help)");
    }
    return options;
}

}  // namespace app
