#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A tree of nodes described in `assets/templates/`, to be copied into the scene. Cheap to pass around.
class Template {
public:
    struct Data;

    Template() = default;

    /// `id` is the file's path below the folder, without ".json". Empty when there is no such file.
    static Template Find(std::string_view id);
    static std::vector<Template> WithLabel(std::string_view label);
    static std::vector<Template> All();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Template&) const = default;

    /// The root's name, which is the file's unless it gives another.
    const std::string& Name() const;

    /// Whether the root carries a `T`.
    template <class T>
    bool Has() const {
        return HasComponent([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    }

    /// Throws `AuthoringError` when a copy could not be made. No callback runs.
    void Check() const;

    /// Makes a copy, with its authored local pose, and runs its `Awake` and `OnEnable` callbacks.
    Node& Instantiate(Node* parent = nullptr) const;

    /// Makes a copy and gives the `T` on its root.
    template <class T>
    Handle<T> Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Get<T>();
    }

private:
    explicit Template(const Data* data) : _data(data) {}

    const Data& Required() const;
    bool HasComponent(bool (*matches)(const Component&)) const;

    const Data* _data = nullptr;
};

void ReadValue(const Json& json, Template& value, const ReadContext& context);

/// Builds a tree from a node's description, as a template file would hold it.
Node& Instantiate(const Json& description, Node* parent = nullptr);

}  // namespace engine
