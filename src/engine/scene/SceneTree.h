#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Owns the nodes and runs their callbacks. For the engine itself; the game uses `Scene`.
class SceneTree {
public:
    static SceneTree& Get();

    Node& Root() { return _root; }
    const std::string& SceneName() const { return _sceneName; }
    Signal<const std::string&> OnSceneLoaded;

    void Schedule(Component& component);
    void QueueDestruction(Node& node) { _doomed.emplace_back(node); }
    void QueueScene(std::string name) { _nextScene = std::move(name); }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Destroys what was asked for, then loads the scene that was asked for.
    void EndFrame();
    /// Destroys every node, kept ones too.
    void Clear();

private:
    static void RunEach(const std::vector<Handle<Component>>& scheduled, bool Component::*isWanted,
                        void (Component::*callback)());
    /// Drops those that are no longer live or no longer want the call.
    static void Prune(std::vector<Handle<Component>>& scheduled, bool Component::*isWanted, bool Component::*isListed);
    void DestroyDoomed();
    void LoadScene(std::string name);
    void TearDown(bool includeKept);
    static void Destroy(const std::vector<Node*>& roots);

    Node _root{""};
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    std::vector<Handle<Component>> _unstarted;
    /// Apart, so that the late pass does not walk the many that only update.
    std::vector<Handle<Component>> _scheduled;
    std::vector<Handle<Component>> _scheduledLate;
    std::vector<Handle<Node>> _doomed;
};

}  // namespace engine
