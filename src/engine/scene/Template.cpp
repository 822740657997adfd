/*
 * Looks templates up through the global `Blueprints` and hands their expanded descriptions to
 * `TreeBuilder`, which checks or copies them. A `Template` is only a pointer to data, null when
 * empty, and the methods that need that data reach it through `Required`, so an empty one throws
 * there.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

Template Template::Find(std::string_view id) {
    return Template(Global<Blueprints>().FindTemplate(id));
}

std::vector<Template> Template::All() {
    std::vector<Template> all;
    for (const std::string& id : Global<Blueprints>().TemplateIds()) all.push_back(Find(id));
    return all;
}

std::vector<Template> Template::WithLabel(std::string_view label) {
    std::vector<Template> matches = All();
    std::erase_if(matches, [label](Template each) { return std::ranges::count(each._data->labels, label) == 0; });
    return matches;
}

const Template::Data& Template::Required() const {
    if (!_data) throw Error("Use of a missing template");
    return *_data;
}

const std::string& Template::Name() const {
    return Required().name;
}

// Creates a throwaway component for each key of the root that has a creatable type and lets
// `matches` test it. It is not attached to a node and its fields are not read; other keys are
// passed over.
bool Template::HasComponent(bool (*matches)(const Component&)) const {
    return std::ranges::any_of(Global<Blueprints>().Expanded(Required()).AsObject(), [matches](const auto& member) {
        const ComponentRegistry::Type* type = Global<ComponentRegistry>().Find(member.first);
        return type && type->create && matches(*type->create());
    });
}

void Template::Check() const {
    TreeBuilder::Check(Global<Blueprints>().Expanded(Required()));
}

Node& Template::Instantiate(Node* parent) const {
    return TreeBuilder::Build(Global<Blueprints>().Expanded(Required()), parent);
}

void ReadValue(const Json& json, Template& value, const ReadContext&) {
    value = RequireAsset<Template>(json, "template");
}

Node& Instantiate(const Json& description, Node* parent) {
    return TreeBuilder::Build(Global<Blueprints>().Expand(description, "(inline)"), parent);
}

}  // namespace engine
