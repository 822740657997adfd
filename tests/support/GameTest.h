#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "app/Options.h"
#include "app/driver/Script.h"
#include "engine/Core.h"
#include "support/TemporaryFolder.h"

/// The whole game on a temporary home, played through the driver. For tests in tests/app/ that
/// need more than a scenario can do, such as a server or a look at the game's objects.
///
///     Play(R"(start
///             ready
///             tap View/Bottom>Button/MergeFighter)");
///     EXPECT_EQ(Get("text View/Bottom>Text/MergeCount"), "9/10");
class GameTest : public testing::Test, public engine::Lifetime {
protected:
    GameTest() { Launch(); }
    ~GameTest() override { Close(); }

    /// Ends the game and sets a new one up on the same home, with these options. It waits for `start`.
    void Launch(std::vector<std::string> options = {}) {
        Close();
        options.insert(options.begin(), {"--home", Home(), "--language", "en", "--country", "US"});
        _game.emplace(app::ParseOptions(app::Program::Driver, options).settings);
        _driver.emplace(*_game);
    }

    void Close() {
        EndAll();
        _driver.reset();
        _game.reset();
    }

    /// Runs commands, one a line. The first error is thrown, which fails the test.
    void Play(const std::string& commands) {
        std::istringstream lines(commands);
        std::ostringstream answers;
        app::RunCommands(*_driver, lines, answers, app::OnError::Stop);
    }

    engine::Json Get(const std::string& query) { return *_driver->Execute("get " + query); }

    /// The message of a command that should fail; empty when it does not.
    std::string ErrorOf(const std::string& command) {
        try {
            _driver->Execute(command);
            return {};
        } catch (const engine::Error& error) {
            return error.what();
        }
    }

    const std::filesystem::path& Home() const { return _home.Path(); }
    app::Driver& Driver() { return *_driver; }

private:
    TemporaryFolder _home;
    std::optional<app::Game> _game;
    std::optional<app::Driver> _driver;
};

namespace engine {

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

}  // namespace engine
