#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace app {

/// Where a node's rectangle is on the screen, in logical pixels; nothing when no camera could show it.
std::optional<engine::Rect> ScreenRectOf(const engine::Node& node);
/// Whether the node's centre is on the screen and inside every mask above it.
bool IsInSight(const engine::Node& node);
/// Whether a press on the node's centre would land on it, with nothing in the way.
bool IsWithinReach(const engine::Node& node);

/// What a command aims at: an element, a point of the screen, or a point of the world. It is looked
/// up afresh on each use. Failures are thrown as `engine::Error`. See docs/driver.md for the forms.
class Target {
public:
    explicit Target(std::string text);
    /// A node that the caller has found itself, or with `path` an element below it.
    explicit Target(engine::Node& root);
    Target(engine::Node& root, std::string path);

    const std::string& Text() const { return _text; }
    bool IsElement() const { return _root || !_steps.empty(); }

    /// The nodes that the last step matches, the active ones first.
    std::vector<engine::Node*> Matches() const;
    /// The first match.
    engine::Node& Node() const;
    /// In logical pixels.
    engine::Vec2 Center() const;
    /// The centre, provided that a finger could land there.
    engine::Vec2 TouchPoint() const;

private:
    struct Step {
        /// An element path, or "@" and a class.
        std::string name;
        std::optional<int> index;
    };

    static Step ParseStep(std::string_view text);
    static std::vector<engine::Node*> MatchesBelow(engine::Node& parent, const Step& step);

    std::string _text;
    engine::Handle<engine::Node> _root;
    std::vector<Step> _steps;
    engine::Vec2 _point{0.0f};
    bool _isInWorld = false;
};

}  // namespace app
