#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Turns expanded descriptions into nodes. A tree is built apart from the scene and only joins it
/// when it is whole, so a mistake leaves nothing behind and references can point anywhere in it.
class TreeBuilder {
public:
    static Node& Build(const Json& description, Node* parent);
    /// The description's children become the top of the scene.
    static void BuildScene(const Json& description);
    /// Throws `AuthoringError` when the description cannot be built. No callback runs.
    static void Check(const Json& description);

private:
    struct PendingFields {
        Component* component;
        const Json* node;
        const Json::Object::value_type* member;
    };

    explicit TreeBuilder(const Json& description);

    Node& Root() { return *_holder._children.front(); }
    void CreateNode(const Json& description, Node& parent);
    void AddComponents(Node& node, const Json& description);
    static void ReadProperties(Node& node, const Json& description);
    static void ReadFields(const PendingFields& pending);
    static void Bring(const std::vector<Node*>& roots, Node* parent);

    Node _holder{""};
    std::vector<PendingFields> _pending;
};

}  // namespace engine
