#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Gives a node an element path such as "Button/Close", by which screens and the driver find it
/// wherever it sits in the layout.
class PathMarker : public Component {
public:
    const std::string& Path() const { return _elementPath; }
    void SetPath(std::string path) { _elementPath = std::move(path); }

private:
    std::string _elementPath;

    ENGINE_FIELDS(Component, _elementPath)
};

}  // namespace engine
