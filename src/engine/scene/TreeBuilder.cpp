/*
 * Builds a node tree under a private holder in two passes, then moves it into the scene. The
 * constructor first creates the nodes and attaches their components, noting each described
 * component's fields in `_pending`, and reads those fields once the whole tree stands. `Bring`
 * then reparents the roots and wakes their components, so a mistake in the description throws
 * before the scene is touched. `Check` stops short of `Bring`.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Global.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Insets.h"
#include "engine/scene/PathMarker.h"

namespace engine {

namespace {

// A key read in `ReadProperties` must be listed here too, or `AddComponents` rejects it as
// unknown.
constexpr std::array<std::string_view, 15> kNodeKeys = {"name",  "path",   "active", "tag",      "layer",
                                                        "at",    "angle",  "scale",  "depth",    "size",
                                                        "pivot", "anchor", "margin", "children", Blueprints::kFileKey};

[[noreturn]] void Fail(const Json& description, const Node& node, std::string_view problem) {
    throw AuthoringError(
        fmt::format("{}: node \"{}\": {}", description.At(Blueprints::kFileKey).AsString(), node.FullName(), problem));
}

Rect ReadAnchors(const Json& json) {
    // Minimum corner, then maximum. Equal values pin an axis, different ones stretch it: "fill-x"
    // runs from 0 to 1 across and stays at 0.5 in height.
    static const std::map<std::string, Rect> kPresets = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    };
    if (!json.IsString()) {
        const auto corners = FromJson<Insets>(json);
        return {corners.leftBottom, corners.rightTop};
    }
    auto preset = kPresets.find(json.AsString());
    if (preset == kPresets.end()) throw JsonError("unknown anchor " + json.Dump());
    return preset->second;
}

// Touches stretched axes only, replacing their size and adding to their position. With margins 10
// and 30 and a pivot of 0.5, the size delta becomes -40 and the position moves by Lerp(10, -30,
// 0.5) = -10.
void ApplyMargin(Node& node, const Insets& margin) {
    Vec2 size = node.SizeDelta();
    Vec2 at = node.AnchoredPosition();
    for (int axis : {0, 1}) {
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
        size[axis] = -margin.Total()[axis];
        at[axis] += Lerp(margin.leftBottom[axis], -margin.rightTop[axis], node.Pivot()[axis]);
    }
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(at);
}

Node* FindBelow(Node& root, std::string_view name) {
    Node* found = nullptr;
    root.Walk(Search::All, [&](Node& node) {
        if (&node != &root && node.Name() == name) found = &node;
        return !found;
    });
    return found;
}

}  // namespace

// Climbs from the context node, looking at each level first below the node and then at its own
// name, so the nearest match wins. During a build the climb ends at the holder, so nodes already
// in the scene are not found.
Node& ResolveReference(const Json& json, const ReadContext& context) {
    const std::string& path = json.AsString();
    for (Node* from = context.node; from; from = from->Parent()) {
        if (path == ".") return *from;
        if (Node* found = FollowNames(from, path, FindBelow)) return *found;
        if (from->Name() == path) return *from;
    }
    throw JsonError("no node " + json.Dump());
}

Node& TreeBuilder::Build(const Json& description, Node* parent) {
    TreeBuilder builder(description);
    Node& root = builder.Root();
    // Takes the root out of the builder's holder, so the returned reference outlives the builder.
    Bring({&root}, parent);
    return root;
}

void TreeBuilder::BuildScene(const Json& description) {
    TreeBuilder builder(description);
    if (!builder.Root().Components().empty()) Fail(description, builder.Root(), "a scene's root only holds children");
    std::vector<Node*> roots;
    // Copied first, because `Bring` moves these nodes out of the very list walked here.
    for (const auto& child : builder.Root().Children()) roots.push_back(child.get());
    Bring(roots, nullptr);
}

void TreeBuilder::Check(const Json& description) {
    const TreeBuilder builder(description);
}

TreeBuilder::TreeBuilder(const Json& description) {
    CreateNode(description, _holder);
    // Only now does every node exist, so a field can refer to one described later in the tree.
    for (const PendingFields& pending : _pending) ReadFields(pending);
}

void TreeBuilder::CreateNode(const Json& description, Node& parent) {
    Node& node = Node::Create("", &parent);
    try {
        ReadProperties(node, description);
        AddComponents(node, description);
    } catch (const JsonError& error) {
        Fail(description, node, error.what());
    }
    // Outside the `try`, so a child's own mistake is reported by its own call, under the child's
    // name.
    if (const Json* children = description.Find("children"))
        for (const Json& child : children->AsArray()) CreateNode(child, node);
}

void TreeBuilder::ReadProperties(Node& node, const Json& description) {
    FieldReader reader(description, {});
    bool isActive = true;
    reader("name, active, tag, layer", node._name, isActive, node._tag, node._layer);
    reader("at, angle, scale, depth", node._anchoredPosition, node._angle, node._scale, node._depth);
    reader("size, pivot", node._sizeDelta, node._pivot);
    // Before its components and children come, so nothing hears of it.
    node.SetActive(isActive);
    if (const Json* anchor = description.Find("anchor")) {
        const Rect anchors = ReadAnchors(*anchor);
        node.SetAnchors(anchors.min, anchors.max);
    }
    // Comes last, since `ApplyMargin` works from the anchors, pivot and position set above.
    if (const Json* margin = description.Find("margin")) ApplyMargin(node, FromJson<Insets>(*margin));
}

void TreeBuilder::AddComponents(Node& node, const Json& description) {
    const auto& registry = Global<ComponentRegistry>();
    for (const auto& member : description.AsObject()) {
        const std::string& key = member.first;
        if (IsComponentKey(key)) {
            const ComponentRegistry::Type* type = registry.Find(key);
            if (!type || !type->create) throw JsonError("unknown component \"" + key + "\"");
            // Keeps pointers into the description, which must therefore stay in place until the
            // fields are read.
            _pending.push_back({&node.Attach(type->create(), type->actsOnContacts), &description, &member});
        } else if (std::ranges::find(kNodeKeys, key) == kNodeKeys.end()) {
            throw JsonError("unknown key \"" + key + "\"");
        }
    }

    const Json* paths = description.Find("path");
    if (!paths) return;
    // A single string counts as a list of one. Each path gets a marker component of its own, set
    // here directly rather than through `_pending`.
    for (const Json& path : paths->IsArray() ? paths->AsArray() : Json::Array{*paths}) {
        const ComponentRegistry::Type& marker = registry.MarkerFor(path.AsString());
        dynamic_cast<PathMarker&>(node.Attach(marker.create(), marker.actsOnContacts)).SetPath(path.AsString());
    }
}

void TreeBuilder::ReadFields(const PendingFields& pending) {
    Node& node = pending.component->Node();
    try {
        // References in the fields are resolved starting from the component's own node.
        FieldReader reader(pending.member->second, {&node}, FieldReader::Keys::CamelCase);
        pending.component->ReadFields(reader);
        reader.Finish();
    } catch (const JsonError& error) {
        Fail(*pending.node, node, pending.member->first + ": " + error.what());
    }
}

void TreeBuilder::Bring(const std::vector<Node*>& roots, Node* parent) {
    std::vector<Component*> components;
    for (Node* root : roots) {
        root->SetParent(parent, Keep::LocalPose);
        for (const Handle<Component>& component : root->FindAllInChildren<Component>(Search::All))
            components.push_back(component.Get());
    }
    // Waking is finished for all the roots before any component's live state is refreshed, so no
    // component goes live here while another still waits to wake.
    for (Component* component : components) component->Wake();
    for (Component* component : components) component->RefreshLive();
}

}  // namespace engine
