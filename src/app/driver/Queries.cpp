/*
 * Answers questions about the running game as JSON. TakeQuery reads a name and, where one is
 * needed, an argument off the line, and returns a function that works out the answer when it is
 * called, so that the same query can be asked again as frames go by. Two tables hold the queries
 * without an argument and those about a target; the others are matched by name in TakeQuery
 * itself.
 */
#include "app/driver/Queries.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>

#include "app/driver/Target.h"
#include "engine/Core.h"
#include "engine/scene/PathMarker.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "foundation/sound/AudioManager.h"
#include "platform/Device.h"
#include "platform/GameLog.h"
#include "platform/Preferences.h"
#include "platform/analytics/EventJournal.h"

namespace app {

namespace {

using engine::Json;
using engine::Node;

/// The number that the float prints as, so that a stored 0.1 equals a script's 0.1.
Json AsWritten(float value) {
    // Widening the float directly would give 0.10000000149; the way through text gives the double
    // that is written 0.1.
    return Json::Parse(Json(value).Dump());
}

/// To a hundredth, which hides the rounding of the transforms.
Json Pixels(float value) {
    // 12.3456 becomes 1234.56, is rounded to 1235 and gives 12.35.
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

template <class Texts>
Json ArrayOf(const Texts& texts) {
    return Json::Array(texts.begin(), texts.end());
}

// A missing key gives null. Floats go through AsWritten, and other types are passed on as they are
// held.
Json Preference(const std::string& key) {
    auto value = platform::Preferences::Find(key);
    if (!value) return {};
    if (const float* number = std::get_if<float>(&*value)) return AsWritten(*number);
    // A NULL that another program stored reads as null, as a missing key does.
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                return Json();
            else
                return Json(held);
        },
        *value);
}

Json TextOf(const Target& target) {
    Node& node = target.Node();
    // A text field's own content comes before any label found below the node.
    if (auto field = node.Get<engine::TextField>()) return field->Text();
    // Labels that are showing are tried first; a hidden one gives the text only when there is no
    // other.
    for (auto search : {engine::Search::Active, engine::Search::All})
        if (auto label = node.FindInChildren<engine::Label>(search)) return label->Text();
    throw engine::Error(target.Text() + " has no label");
}

int ActiveCount(const Target& target) {
    // Matches also returns hidden nodes, so they are left out here. An element that is not there
    // counts 0 instead of throwing, which lets "visible" answer false.
    return static_cast<int>(std::ranges::count_if(target.Matches(), &Node::IsActiveInHierarchy));
}

Json CenterOf(const Target& target) {
    engine::Vec2 center = target.Center();
    return Json::Array{Pixels(center.x), Pixels(center.y)};
}

/// The element paths from the top of the scene down to the node, joined as in a target.
std::string PathOf(const Node& node) {
    // The recursion climbs to the top first, so the paths are appended from the top down. Nodes
    // without a marker add nothing: markers A and B with a plain node between them give "A>B".
    std::string path = node.Parent() ? PathOf(*node.Parent()) : "";
    if (auto marker = node.Get<engine::PathMarker>()) path.append(path.empty() ? "" : ">").append(marker->Path());
    return path;
}

// "rect" is x, y, width and height, and is left out when the node has no place on the screen.
// "text" appears only when the node itself carries a label.
Json Describe(const Node& node) {
    Json element;
    element["path"] = PathOf(node);
    element["name"] = node.Name();
    if (auto rect = ScreenRectOf(node))
        element["rect"] =
            Json::Array{Pixels(rect->min.x), Pixels(rect->min.y), Pixels(rect->Size().x), Pixels(rect->Size().y)};
    if (auto label = node.Get<engine::Label>()) element["text"] = label->Text();
    return element;
}

Json DescribeActive(bool (*isWanted)(const Node&)) {
    Json::Array elements;
    engine::Scene::Root().Walk(engine::Search::Active, [&](Node& node) {
        if (isWanted(node)) elements.push_back(Describe(node));
        return true;
    });
    return elements;
}

bool IsElement(const Node& node) {
    return node.Get<engine::PathMarker>() || node.Get<engine::Label>();
}

bool HasOverflowingLabel(const Node& node) {
    auto label = node.Get<engine::Label>();
    return label && label->IsLive() && label->Overflows();
}

Json VolumeOf(int channel) {
    // `End` is one past the last channel. The range must be checked before the number is cast to
    // the enum.
    if (channel < 0 || channel >= static_cast<int>(AudioSourceType::End))
        throw engine::Error(fmt::format("there is no sound channel {}", channel));
    // Asking for the instance would create one, and a query must not change the game.
    auto audio = engine::Scene::Find<AudioManager>();
    if (!audio) throw engine::Error("the sound has not been set up yet");
    return AsWritten(audio->GetAduioSource(static_cast<AudioSourceType>(channel)).Volume());
}

std::int64_t ResidentKilobytes() {
    // The first two fields of statm are the total and the resident size, both in pages. If the
    // file cannot be read, both stay 0 and so does the answer.
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // With pages of 4096 bytes, 2560 pages give 10240 kilobytes.
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

Json Stats(const DriverState& state) {
    int nodes = 0;
    engine::Scene::Root().Walk(engine::Search::All, [&nodes](Node& node) {
        // Counts each node as a child of its parent, so the root itself is not in the sum.
        nodes += static_cast<int>(node.Children().size());
        return true;
    });
    return Json::Object{{"nodes", nodes},
                        {"tweens", static_cast<int>(engine::tween::Count())},
                        {"subscriptions", static_cast<int>(engine::Link::ActiveCount())},
                        {"draw_calls", state.drawCalls},
                        {"textures", state.textures},
                        {"rss_kb", ResidentKilobytes()},
                        {"scene_loads", state.sceneLoads}};
}

Json SecondsSinceStart(const DriverState& state) {
    std::uint64_t now = engine::Time::Frame();
    // Before there is a start frame, `now` stands in for it and the time is 0. This also keeps the
    // unsigned subtraction from wrapping.
    return static_cast<double>(now - state.startFrame.value_or(now)) / engine::Time::kFramesPerSecond;
}

// The values are plain function pointers, so a lambda must return exactly Json; those whose body
// gives another type have to say so.
const std::map<std::string, Json (*)()> kPlainQueries = {
    {"scene", []() -> Json { return engine::Scene::Name(); }},
    {"tree", [] { return DescribeActive(IsElement); }},
    {"overflow", [] { return DescribeActive(HasOverflowingLabel); }},
    {"log", [] { return ArrayOf(platform::GameLog::Lines()); }},
    {"errors", [] { return ArrayOf(platform::GameLog::Errors()); }},
    {"events", [] { return ArrayOf(platform::EventJournal::Names()); }},
    {"urls", [] { return ArrayOf(platform::Device::OpenedUrls()); }},
};

const std::map<std::string, Json (*)(const Target&)> kTargetQueries = {
    {"text", TextOf},
    {"visible", [](const Target& target) -> Json { return ActiveCount(target) > 0; }},
    {"at", CenterOf},
    {"count", [](const Target& target) -> Json { return ActiveCount(target); }},
};

}  // namespace

Query TakeQuery(Words& words, const DriverState& state) {
    std::string name = words.Take("QUERY");
    if (auto plain = kPlainQueries.find(name); plain != kPlainQueries.end()) return plain->second;
    // The target is parsed here, so a malformed one fails while the line is read. Its element is
    // looked up on each call.
    if (auto aimed = kTargetQueries.find(name); aimed != kTargetQueries.end())
        return std::bind_front(aimed->second, Target(words.Take("TARGET")));
    if (name == "pref") return std::bind_front(Preference, words.Take("KEY"));
    if (name == "volume") return std::bind_front(VolumeOf, engine::ToInt(words.TakeNumber("N")));
    // Holds the state by reference, so that each call sees the present values and not those from
    // when the line was read.
    if (name == "time") return [&state] { return SecondsSinceStart(state); };
    if (name == "stats") return [&state] { return Stats(state); };
    if (name.starts_with("stats."))
        return [&state, member = name.substr(name.find('.') + 1)] { return Stats(state).At(member); };
    throw engine::Error(fmt::format("unknown query '{}'", name));
}

}  // namespace app
