#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/scene/Template.h"

namespace engine {

/// A template's file, read when it is first asked for and expanded when it is first used.
struct Template::Data {
    std::string file;
    std::string name;
    std::vector<std::string> labels;
    Json source;
    mutable Json expanded;
    mutable bool isExpanding = false;
};

/// Reads scene and template files and expands "template", "override" and "repeat", which leaves
/// plain descriptions of nodes, each with the file it came from under `kFileKey`.
class Blueprints {
public:
    static constexpr std::string_view kFileKey = "$file";

    const std::vector<std::string>& TemplateIds();
    /// Null when there is no such template.
    const Template::Data* FindTemplate(std::string_view id);
    const Json& Expanded(const Template::Data& data);

    Json ReadScene(const std::string& name);
    Json Expand(const Json& node, const std::string& file);

private:
    void Merge(Json& node, const Json& changes, const std::string& file);
    void AddChildren(Json& node, const Json& child, const std::string& file);
    Json StartFromTemplate(const std::string& id);

    std::vector<std::string> _ids;
    std::map<std::string, Template::Data, std::less<>> _templates;
};

/// Whether a key of a node's description names a component.
bool IsComponentKey(std::string_view key);

/// Calls `findBelow` for each name of a path such as "Panel/Title", and gives where that ends.
template <class T, class F>
T* FollowNames(T* from, std::string_view path, F findBelow) {
    while (from) {
        const std::size_t slash = path.find('/');
        from = findBelow(*from, path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return from;
}

}  // namespace engine
