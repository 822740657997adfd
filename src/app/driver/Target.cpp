/*
 * Finds what a command aims at and where that is on the screen. The constructor sorts the text
 * into a point or a chain of steps. Matches follows the steps down from the scene's root or a
 * given node; Node, Center and TouchPoint rest on it, each asking for more than the one before.
 * The free functions place a node on the screen and tell whether it can be seen or pressed.
 */
#include "app/driver/Target.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PathMarker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"

namespace app {

namespace {

using engine::Error;
using engine::Rect;
using engine::Vec2;

constexpr Rect kScreen{Vec2(0.0f), engine::kScreenSize};
constexpr std::string_view kWorldPrefix = "world:";

// "12,40" gives the point (12, 40). Without a comma, or with a part that is not a number, it gives
// nothing, and the caller goes on to read the text as steps.
std::optional<Vec2> ParsePoint(std::string_view text) {
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = engine::ParseFloat(text.substr(0, comma));
    auto y = engine::ParseFloat(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// Null means that the step is an element path. A step with "@" either gives a type or throws.
const engine::ComponentRegistry::Type* ClassOf(std::string_view step) {
    if (!step.starts_with('@')) return nullptr;
    const auto* type = engine::Global<engine::ComponentRegistry>().Find(step.substr(1));
    if (!type) throw Error(fmt::format("unknown class {}", step));
    return type;
}

bool HasPath(const engine::Component& component, std::string_view path) {
    const auto* marker = dynamic_cast<const engine::PathMarker*>(&component);
    return marker && marker->Path() == path;
}

}  // namespace

std::optional<Rect> ScreenRectOf(const engine::Node& node) {
    Rect world = node.WorldRect();
    // A canvas above the node decides its place on the screen; the main camera is asked only when
    // there is none.
    if (auto canvas = node.FindInParents<engine::Canvas>())
        return Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)};
    if (auto camera = engine::Camera::Main())
        return Rect{camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)};
    return std::nullopt;
}

bool IsInSight(const engine::Node& node) {
    std::optional<Rect> rect = ScreenRectOf(node);
    if (!rect || !kScreen.Contains(rect->Center())) return false;
    // Looks at the masks from the parent upwards, so a mask on the node itself does not count
    // against it.
    for (const engine::Node* below = &node; below->Parent(); below = below->Parent()) {
        // Masks do not reach into a canvas that has its own place in the drawing order.
        if (auto canvas = below->Get<engine::Canvas>(); canvas && canvas->SortsItself()) break;
        auto mask = below->Parent()->Get<engine::Mask>();
        // Both rectangles are in world units here, so no camera is needed. A disabled mask cuts
        // nothing off.
        if (mask && mask->IsEnabled() && !mask->Node().WorldRect().Contains(node.WorldRect().Center())) return false;
    }
    return true;
}

bool IsWithinReach(const engine::Node& node) {
    if (!node.IsActiveInHierarchy() || !IsInSight(node)) return false;
    auto hits = engine::Pointer::Raycast(ScreenRectOf(node)->Center());
    // The front hit may be something inside the node, such as a part of a button, and that counts
    // as the node.
    return !hits.empty() && hits.front()->Node().IsWithin(node);
}

// `_text` is declared before `_isInWorld` and so is already filled when its prefix is checked.
Target::Target(std::string text) : _text(std::move(text)), _isInWorld(_text.starts_with(kWorldPrefix)) {
    std::string_view rest = std::string_view(_text).substr(_isInWorld ? kWorldPrefix.size() : 0);
    if (std::optional<Vec2> point = ParsePoint(rest)) {
        _point = *point;
        return;
    }
    if (_isInWorld) throw Error(fmt::format("expected world:X,Y, not '{}'", _text));
    // "A>B#1" gives the steps "A" and "B#1". After the last one `end` is npos, so end + 1 wraps to
    // 0 and nothing is removed. Empty text or a trailing ">" leaves an empty step, which ParseStep
    // rejects.
    for (std::size_t end = 0; end != std::string_view::npos; rest.remove_prefix(end + 1)) {
        end = rest.find('>');
        _steps.push_back(ParseStep(rest.substr(0, end)));
    }
}

Target::Target(engine::Node& root) : _text(root.FullName()), _root(root) {}

Target::Target(engine::Node& root, std::string path) : Target(std::move(path)) {
    _root = root;
}

Target::Step Target::ParseStep(std::string_view text) {
    std::size_t hash = text.find('#');
    Step step{std::string(text.substr(0, hash))};
    // An index that is not a number becomes -1 and is rejected along with the negative ones.
    if (hash != std::string_view::npos) step.index = engine::ParseInt(text.substr(hash + 1)).value_or(-1);
    if (step.name.empty() || step.index.value_or(0) < 0) throw Error(fmt::format("malformed step '{}'", text));
    // The result is not needed: the call makes an unknown class throw now and not at the first
    // lookup.
    ClassOf(step.name);
    return step;
}

std::vector<engine::Node*> Target::MatchesBelow(engine::Node& parent, const Step& step) {
    const auto* type = ClassOf(step.name);
    auto fits = [&](const auto& component) {
        return type ? type->matches(*component) : HasPath(*component, step.name);
    };
    std::vector<engine::Node*> matches;
    parent.Walk(engine::Search::All, [&](engine::Node& node) {
        if (std::ranges::any_of(node.Components(), fits)) matches.push_back(&node);
        return true;
    });
    // The parent itself only counts when nothing below it does, as for a row that is its own button.
    if (matches.size() > 1) std::erase(matches, &parent);
    // Keeps the order of the walk within both groups. Hidden a, active b and active c become b, c,
    // a, so "#0" is b and "#2" is a.
    std::stable_partition(matches.begin(), matches.end(), std::mem_fn(&engine::Node::IsActiveInHierarchy));
    if (!step.index) return matches;
    // Too high an index is no match, not an error; Node() is what throws on an empty list.
    if (*step.index >= std::ssize(matches)) return {};
    return {matches[*step.index]};
}

std::vector<engine::Node*> Target::Matches() const {
    if (!IsElement()) throw Error(fmt::format("{} is a point, not an element", _text));
    std::vector<engine::Node*> matches = {_root ? &*_root : &engine::Scene::Root()};
    // Each step searches below the first match of the one before it, not below all of them.
    // Without steps the root is itself the match.
    for (const Step& step : _steps)
        if (!matches.empty()) matches = MatchesBelow(*matches.front(), step);
    return matches;
}

engine::Node& Target::Node() const {
    std::vector<engine::Node*> matches = Matches();
    if (matches.empty()) throw Error(fmt::format("nothing matches {}", _text));
    return *matches.front();
}

Vec2 Target::Center() const {
    if (IsElement()) {
        if (std::optional<Rect> rect = ScreenRectOf(Node())) return rect->Center();
    } else if (!_isInWorld) {
        return _point;
    } else if (auto camera = engine::Camera::Main()) {
        return camera->WorldToScreen(_point);
    }
    // Reached by a point of the world without a main camera, and by an element that has neither a
    // canvas nor a camera.
    throw Error(fmt::format("there is no main camera to show {}", _text));
}

Vec2 Target::TouchPoint() const {
    if (IsElement() && !Node().IsActiveInHierarchy()) throw Error(fmt::format("{} is hidden", _text));
    Vec2 center = Center();
    if (!kScreen.Contains(center)) throw Error(fmt::format("{} is off screen", _text));
    if (IsElement() && !IsInSight(Node())) throw Error(fmt::format("{} is scrolled off screen", _text));
    return center;
}

}  // namespace app
