#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace engine {

void ComponentRegistry::Add(const std::type_info& info, Type type) {
    const std::string name = TypeName(info);
    _types[name.substr(name.rfind(':') + 1)] = type;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
    auto found = _types.find(name);
    return found == _types.end() ? nullptr : &found->second;
}

void ComponentRegistry::MarkPaths(std::string prefix, std::string marker) {
    _markers[std::move(prefix)] = std::move(marker);
}

const ComponentRegistry::Type& ComponentRegistry::MarkerFor(std::string_view path) const {
    // In descending order a longer prefix comes before a shorter one, and the empty one last.
    auto rule = std::ranges::find_if(_markers, [path](const auto& each) { return path.starts_with(each.first); });
    return _types.at(rule->second);
}

}  // namespace engine
