/*
 * Turns scene and template files into plain node descriptions. `Expand` starts from a copy of the
 * named template's expansion, or from a bare name, and `Merge` lays the node's own keys over it,
 * calling `Expand` again for each child. Templates are cached by id with their source and, after
 * first use, their expansion. A `JsonError` met on the way becomes an `AuthoringError` that names
 * the file and node.
 */
#include "engine/scene/Blueprints.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/data/Text.h"

namespace engine {

namespace {

std::string LastPart(const std::string& path) {
    // Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole path
    // is kept.
    return path.substr(path.rfind('/') + 1);
}

std::string NameOf(const Json& node) {
    for (const char* key : {"name", "path", "template"}) {
        const Json* value = node.Find(key);
        // A list stands for its first entry here.
        if (value && value->IsArray() && !value->AsArray().empty()) value = &value->AsArray().front();
        if (value && value->IsString()) return LastPart(value->AsString());
    }
    return "Node";
}

Json* FindBelow(Json& node, std::string_view name) {
    Json* children = node.Find("children");
    if (!children) return nullptr;
    for (Json& child : children->AsArray()) {
        // Depth first: a child is tried before its descendants, and those before its next sibling,
        // so the first of several equal names wins.
        if (child.At("name").AsString() == name) return &child;
        if (Json* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool IsComponentKey(std::string_view key) {
    // `isupper` is undefined for a negative `char`, hence the cast.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

const std::vector<std::string>& Blueprints::TemplateIds() {
    if (_ids.empty()) _ids = ListAssets("templates", ".json");
    return _ids;
}

const Template::Data* Blueprints::FindTemplate(std::string_view id) {
    if (auto known = _templates.find(id); known != _templates.end()) return &known->second;
    // The binary search relies on the ids being sorted.
    if (!std::ranges::binary_search(TemplateIds(), id)) return nullptr;

    Template::Data data{.file = fmt::format("templates/{}.json", id), .name = LastPart(std::string(id))};
    data.source = ReadAssetJson(data.file);
    try {
        FieldReader(data.source, {})("name, labels", data.name, data.labels);
    } catch (const JsonError& error) {
        throw AuthoringError(data.file + ": " + error.what());
    }
    data.source.Erase("labels");
    // Written back so that a template built on another takes its own name, not the one that it
    // inherits.
    data.source["name"] = data.name;
    // Map entries do not move, so the pointer stays good as more templates are added.
    return &_templates.emplace(id, std::move(data)).first->second;
}

const Json& Blueprints::Expanded(const Template::Data& data) {
    if (!data.expanded.IsNull()) return data.expanded;
    // Still set from an outer call when template A holds B and B holds A; without this the two
    // would recurse without end.
    if (data.isExpanding) throw AuthoringError(data.file + ": the template contains itself");
    data.isExpanding = true;
    try {
        data.expanded = Expand(data.source, data.file);
    } catch (const AuthoringError&) {
        data.isExpanding = false;
        throw;
    }
    return data.expanded;
}

Json Blueprints::ReadScene(const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    Json scene = Expand(ReadAssetJson(file), file);
    scene["name"] = name;
    return scene;
}

Json Blueprints::Expand(const Json& node, const std::string& file) {
    try {
        const Json* base = node.Find("template");
        Json result = base ? StartFromTemplate(base->AsString()) : Json(Json::Object{{"name", NameOf(node)}});
        Merge(result, node, file);
        return result;
    } catch (const JsonError& error) {
        throw AuthoringError(fmt::format("{}: node \"{}\": {}", file, NameOf(node), error.what()));
    }
}

Json Blueprints::StartFromTemplate(const std::string& id) {
    const Template::Data* data = FindTemplate(id);
    if (!data) throw JsonError("unknown template \"" + id + "\"");
    return Expanded(*data);
}

void Blueprints::Merge(Json& node, const Json& changes, const std::string& file) {
    // An override comes through here too, so its target then bears the file of the override.
    node[kFileKey] = file;
    for (const auto& [key, value] : changes.AsObject()) {
        if (key == "template" || key == "note") continue;
        if (key == "children") {
            for (const Json& child : value.AsArray()) AddChildren(node, child, file);
        } else if (key == "override") {
            for (const auto& [path, inner] : value.AsObject()) {
                // "Panel/Title" finds the first Panel at any depth, then Title at any depth below
                // that one.
                Json* target = FollowNames(&node, path, FindBelow);
                if (!target) throw JsonError("no node \"" + path + "\" to override");
                Merge(*target, inner, file);
            }
        } else if (value.IsNull()) {
            // Null takes away what the template gave, such as a whole component.
            node.Erase(key);
        } else if (IsComponentKey(key) && node.Find(key)) {
            // Only the named fields change: `speed` 8 over `speed` 5 and `size` 2 leaves `size` at
            // 2. Other keys are replaced whole.
            for (const auto& [field, fieldValue] : value.AsObject()) node[key][field] = fieldValue;
        } else {
            node[key] = value;
        }
    }
}

void Blueprints::AddChildren(Json& node, const Json& child, const std::string& file) {
    if (!node.Find("children")) node["children"] = Json::Array();
    Json::Array& children = node["children"].AsArray();
    if (!child.Find("repeat")) {
        children.push_back(Expand(child, file));
        return;
    }

    int count = 0;
    Vec2 at(0.0f);
    Vec2 step(0.0f);
    FieldReader(child, {})("repeat, at, step", count, at, step);
    Json pattern = child;
    // Left in, these two keys would be merged into each copy as if they were its own.
    pattern.Erase("repeat");
    pattern.Erase("step");
    const std::string text = pattern.Dump();
    for (int i = 0; i < count; ++i) {
        // Replacing in the text reaches nested children as well, so a repeat inside this one sees
        // the outer index.
        Json copy = Json::Parse(ReplaceAll(text, "{i}", std::to_string(i)));
        // With `at` [10, 0] and `step` [5, 0], three copies stand at x 10, 15 and 20. Without a
        // step each keeps `at` as written.
        if (child.Find("step")) copy["at"] = ToJson(at + step * static_cast<float>(i));
        children.push_back(Expand(copy, file));
    }
}

}  // namespace engine
