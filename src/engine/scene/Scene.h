#pragma once

#include <string>

#include "engine/scene/Node.h"

/// The loaded scene.
namespace engine::Scene {

/// Replaces the scene with `assets/scenes/<name>.json` at the end of this frame.
void Load(std::string name);
/// Throws `AuthoringError` when that scene could not be loaded. No callback runs.
void Check(const std::string& name);
/// Empty before the first scene.
const std::string& Name();
/// Raised with the new scene's name, after its `Awake` callbacks and before its `Start` ones.
Signal<const std::string&>& OnLoaded();

/// The unseen node whose children are the top of the scene.
Node& Root();
/// The first active node of that name.
Handle<Node> FindNode(std::string_view name);

/// The first `T` on an active node.
template <class T>
Handle<T> Find() {
    return Root().FindInChildren<T>();
}

}  // namespace engine::Scene
