#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/scene/PathMarker.h"

/// Marks one element of a screen with the path by which code asks for it.
template <class T>
class IElementSetter {
public:
    virtual const std::string& ElementPath() const = 0;
    virtual engine::Handle<T> Element() const = 0;
    /// Fetches the element from the setter's own node.
    virtual void InitElement() = 0;

protected:
    ~IElementSetter() = default;
};

/// Marks the `T` on its node, or the node itself. A node's "path" in a template adds the right one.
template <class T>
class ElementSetter : public engine::PathMarker, public IElementSetter<T> {
public:
    const std::string& ElementPath() const override { return Path(); }
    engine::Handle<T> Element() const override { return _element; }

    void InitElement() override {
        if constexpr (std::is_same_v<T, engine::Node>) {
            _element = Node();
        } else {
            _element = Node().template Get<T>();
        }
    }

private:
    engine::Handle<T> _element;
};

/// The elements of one kind at or below a node, by path. Of two equal paths the later wins.
template <class T>
class ViewElement {
public:
    /// Collects anew, inactive nodes included.
    void InitViewElement(engine::Node& root) {
        _viewElements.Clear();
        for (const auto& setter : root.FindAllInChildren<IElementSetter<T>>(engine::Search::All)) {
            setter->InitElement();
            _viewElements[setter->ElementPath()] = setter->Element();
        }
    }

    /// A path that is not there is logged as an error and gives an empty handle.
    engine::Handle<T> GetElement(const std::string& elementPath) const {
        if (const engine::Handle<T>* element = _viewElements.Find(elementPath)) return *element;
        engine::LogError("Not found view {0} : {1}", engine::TypeName(typeid(T)), elementPath);
        return {};
    }

    bool Contains(const std::string& elementPath) const { return _viewElements.Contains(elementPath); }

    /// In hierarchy order.
    std::vector<engine::Handle<T>> GetValues() const {
        std::vector<engine::Handle<T>> elements;
        for (const auto& [path, element] : _viewElements) elements.push_back(element);
        return elements;
    }

private:
    engine::OrderedMap<std::string, engine::Handle<T>> _viewElements;
};
