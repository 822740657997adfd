/*
 * Runs the commands of a script against the game, one line at a time. `Execute` answers `get`
 * itself, and otherwise offers the line to three parsers, which turn it into an action that
 * already holds its arguments. The action runs only once the whole line has been read. `_state`
 * gathers what the actions and the scene watch learn, such as the start frame and the counts of
 * the last screenshot, and queries and conditions are given it to read. Preferences can be set
 * only before `start`, which works once.
 */
#include "app/driver/Driver.h"

#include "app/driver/Condition.h"
#include "engine/Core.h"
#include "engine/ui/TextField.h"
#include "foundation/records/SceneNames.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/Readiness.h"
#include "platform/WallClock.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/gameservices/LocalGameServices.h"

namespace app {

namespace {

using engine::Error;
using engine::Key;
using platform::AdvertOutcome;
using platform::CloudMode;

// Sixty seconds' worth of frames, after which `ready` gives up.
constexpr int kReadyFrames = 60 * engine::Time::kFramesPerSecond;
constexpr platform::DateTime kFirstMoment{2025, 3, 5, 12, 0, 0};

// An obstacle in the sense of `WaitFor`: a text says why to go on waiting, and nothing means that
// the wait is over. The scene comes first, so a wrong scene is named rather than reported as
// unfinished.
std::optional<std::string> WhyNotReady() {
    const std::string& scene = engine::Scene::Name();
    if (scene != SceneNames::kGame) return fmt::format("the scene is \"{}\", not \"{}\"", scene, SceneNames::kGame);
    if (!platform::IsGameReady()) return "the game scene has not finished starting";
    return std::nullopt;
}

Target TakeTarget(Words& words) {
    return Target(words.Take("TARGET"));
}

/// A finger that is already down may leave the screen.
engine::Vec2 Destination(const Target& target) {
    return target.IsElement() ? target.TouchPoint() : target.Center();
}

Key TakeKey(Words& words) {
    return words.TakeChoice<Key>({{"back", Key::Back},
                                  {"left", Key::Left},
                                  {"right", Key::Right},
                                  {"up", Key::Up},
                                  {"down", Key::Down},
                                  {"enter", Key::Enter},
                                  {"backspace", Key::Backspace}});
}

}  // namespace

Driver::Driver(Game& game) : _game(game), _hand(game), _monkey(_hand, platform::CurrentSettings().seed.value_or(1)) {
    // The surroundings start out the same in every run, so a script that does not mention them can
    // be repeated. `clock`, `network` and `advert` change them from there.
    platform::WallClock::Set(*kFirstMoment.ToLocalTime());
    platform::Network::ForceReachable(true);
    platform::Http::SetFramesWait(true);
    platform::LocalAdverts::SetOutcome(AdvertOutcome::Reward);
    // The callback holds `this`, so the driver must not move while the watch is connected.
    engine::Scene::OnLoaded().Connect(_sceneWatch, [this] { ++_state.sceneLoads; });
}

std::optional<engine::Json> Driver::Execute(std::string_view line) {
    Words words(line);
    std::string command = words.Take("COMMAND");
    if (command == "get") {
        Query query = TakeQuery(words, _state);
        words.Finish();
        return query();
    }
    // A parser returns a null action for a command that is not its own, and has then taken no
    // words, so the next one finds the line as it was.
    Action action = ParseFlow(command, words);
    if (!action) action = ParseGesture(command, words);
    if (!action) action = ParseSurroundings(command, words);
    if (!action) throw Error(fmt::format("unknown command '{}'", command));
    words.Finish();
    // Nothing has acted on the game up to here, so a line that is refused while being parsed
    // leaves it unchanged.
    action();
    return std::nullopt;
}

Driver::Action Driver::ParseFlow(std::string_view command, Words& words) {
    if (command == "set") {
        std::string key = words.Take("KEY");
        // The capture takes its word while the line is parsed, not when the action runs. The
        // commands below rely on the same.
        return [this, key, value = words.TakeJson()] { Store(key, value); };
    }
    if (command == "start") return [this] { Start(); };
    if (command == "ready") return [this] { WaitFor(kReadyFrames, WhyNotReady); };
    if (command == "wait") return [this, frames = words.TakeFrames()] { _hand.Wait(frames); };
    if (command == "expect" || command == "until") {
        // `expect` is `until` with no frames to spare: the condition is tested once, and no frame
        // passes.
        int frames = command == "until" ? words.TakeFrames() : 0;
        // The bound function owns its condition, which can therefore be tested again after `words`
        // is gone.
        Obstacle obstacle = std::bind_front(&Condition::Failure, Condition(words, _state));
        return [this, frames, obstacle] { WaitFor(frames, obstacle); };
    }
    if (command == "shot") {
        // The file is the whole rest of the line, so that its name may have spaces.
        if (words.IsEmpty()) throw Error("missing FILE");
        return [this, file = words.TakeRest()] { Shoot(file); };
    }
    return nullptr;
}

Driver::Action Driver::ParseGesture(std::string_view command, Words& words) {
    if (command == "tap") return [this, target = TakeTarget(words)] { _hand.Tap(target.TouchPoint()); };
    if (command == "down") return [this, target = TakeTarget(words)] { _hand.Press(target.TouchPoint()); };
    if (command == "move") return [this, target = TakeTarget(words)] { _hand.Move(Destination(target)); };
    if (command == "up") return [this] { _hand.Release(); };
    if (command == "drag") {
        Target from = TakeTarget(words);
        // Both points are worked out before the gesture begins, so the finger goes to where `to`
        // was then, even if the drag moves it. `scroll` hands over the targets themselves instead.
        return [this, from, to = TakeTarget(words)] { _hand.Drag(from.TouchPoint(), Destination(to)); };
    }
    if (command == "scroll") {
        Target list = TakeTarget(words);
        return [this, list, item = TakeTarget(words)] { _hand.Scroll(list, item); };
    }
    if (command == "pinch") return [this, pixels = words.TakeNumber("PIXELS")] { _hand.Pinch(pixels); };
    if (command == "key") return [this, key = TakeKey(words)] { _hand.Hit(key); };
    if (command == "type") return [this, text = words.TakeRest()] { Type(text); };
    if (command == "monkey") return [this, frames = words.TakeFrames()] { _monkey.Play(frames); };
    if (command == "leave") return [this] { _monkey.Leave(); };
    if (command == "autoplay") return [this, frames = words.TakeFrames()] { _autoplayer.Play(frames); };
    return nullptr;
}

Driver::Action Driver::ParseSurroundings(std::string_view command, Words& words) {
    if (command == "clock") {
        auto time = platform::DateTime::Parse(words.TakeRest());
        if (!time) throw Error("expected a date and time as YYYY-MM-DD HH:MM:SS");
        return std::bind_front(platform::WallClock::Set, *time);
    }
    if (command == "network")
        return std::bind_front(platform::Network::ForceReachable,
                               words.TakeChoice<bool>({{"on", true}, {"off", false}}));
    if (command == "advert") {
        auto outcome = words.TakeChoice<AdvertOutcome>({{"reward", AdvertOutcome::Reward},
                                                        {"close", AdvertOutcome::Close},
                                                        {"fail", AdvertOutcome::Fail},
                                                        {"show", AdvertOutcome::Show}});
        return std::bind_front(platform::LocalAdverts::SetOutcome, outcome);
    }
    if (command == "cloud") {
        auto mode = words.TakeChoice<CloudMode>(
            {{"ok", CloudMode::Ok}, {"fail", CloudMode::Fail}, {"silent", CloudMode::Silent}});
        return std::bind_front(platform::LocalGameServices::SetMode, mode);
    }
    return nullptr;
}

void Driver::Store(const std::string& key, const engine::Json& value) const {
    namespace Preferences = platform::Preferences;
    // The start frame doubles as the sign that the game has started.
    if (_state.startFrame) throw Error("'set' comes before 'start'");
    // Whole numbers are picked out first, so 3 is stored as an integer and 3.5 as a float.
    if (value.IsInteger())
        Preferences::SetInt(key, value.AsInt());
    else if (value.IsNumber())
        Preferences::SetFloat(key, value.AsFloat());
    else if (value.IsString())
        Preferences::SetString(key, value.AsString());
    else
        throw Error("a preference is a number or a text");
    // Flushing at each `set` makes a failed write show at the line that caused it.
    if (!Preferences::Flush()) throw Error("the preference could not be saved");
}

void Driver::Start() {
    if (_state.startFrame) throw Error("the game has already started");
    _game.Start();
    // Set only after `Start` has returned, so a start that throws does not count as one.
    _state.startFrame = engine::Time::Frame();
}

// Tests before each wait and once more after the last: with 2 frames there are up to three tests
// and two waits, and the error gives the latest reason. `frames` must not be negative, since only
// reaching exactly 0 ends the count.
void Driver::WaitFor(int frames, const Obstacle& obstacle) {
    for (; std::optional<std::string> reason = obstacle(); --frames) {
        if (frames == 0) throw Error(*reason);
        if (engine::Application::IsQuitting()) throw Error("the game has quit: " + *reason);
        _hand.Wait(1);
    }
}

void Driver::Type(const std::string& text) {
    auto field = engine::TextField::Focused();
    if (!field) throw Error("no text field has the keyboard");
    field->TypeOver(text);
    // One frame passes, so the game has run with the new text before the next command.
    _hand.Wait(1);
}

void Driver::Shoot(const std::string& file) {
    // The hidden display is made at the first screenshot and kept for later ones, so a script
    // without any never opens it.
    if (!_display) _display.emplace(engine::Display::Kind::Hidden);
    _display->Screenshot(file);
    // Read after the screenshot, so queries see the counts of the latest one.
    _state.drawCalls = _display->DrawCalls();
    _state.textures = _display->TextureCount();
}

}  // namespace app
