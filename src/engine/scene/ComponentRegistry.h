#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Component.h"

namespace engine {

/// The components that scenes may name. Each layer adds its own in one function.
class ComponentRegistry {
public:
    struct Type {
        /// Null for an abstract class.
        std::unique_ptr<Component> (*create)() = nullptr;
        /// Whether a component is of this class or derives from it.
        bool (*matches)(const Component&) = nullptr;
        /// Whether its components act on contacts (`kActsOnContacts`).
        bool actsOnContacts = true;
    };

    /// Registers each class under its own name, without namespaces.
    template <class... Ts>
    void Add() {
        (Add(typeid(Ts), Describe<Ts>()), ...);
    }

    /// Null when no class has that name.
    const Type* Find(std::string_view name) const;

    /// A node's "path" that starts with `prefix` becomes a marker of the registered class `marker`.
    void MarkPaths(std::string prefix, std::string marker);
    const Type& MarkerFor(std::string_view path) const;

private:
    template <class T>
    static Type Describe() {
        // Pairs that no component acts on are never made, so one that is told of them must say what it acts on.
        static_assert(
            std::is_same_v<detail::TriggerClass<T>, Component> || !std::is_same_v<detail::FilterClass<T>, Component>,
            "a component that overrides OnTriggerEnter must override FilterContacts");
        Type type;
        type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        type.actsOnContacts = kActsOnContacts<T>;
        if constexpr (std::is_default_constructible_v<T>)
            type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return type;
    }

    void Add(const std::type_info& info, Type type);

    std::map<std::string, Type, std::less<>> _types;
    std::map<std::string, std::string, std::greater<>> _markers = {{"", "PathMarker"}};
};

}  // namespace engine
