#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Owns the nodes and runs their callbacks. For the engine itself; the game uses `Scene`.
///
/// Its members keep the order in which they are built and torn down, although the root, whose node is
/// aligned to a cache line, leaves room beside it.
class SceneTree {  // NOLINT(clang-analyzer-optin.performance.Padding)
public:
    static SceneTree& Get();

    SceneTree() = default;
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    ~SceneTree();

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
    /// One of the two lists of components to call in every frame. A component that stops is noted
    /// when it does, so that dropping it looks at it alone: its place is left empty, keeping the order
    /// of the rest, and the list is closed up only once a quarter of it is empty. A component that
    /// goes leaves its place empty as it goes, so that the walk need not ask each whether it lives.
    struct CallList {
        std::vector<Component*> entries;
        std::size_t empty = 0;
        bool Component::*isWanted;
        bool Component::*isListed;
        std::uint32_t Component::*slot;
    };
    /// A component that was listed and has stopped being live or wanting its call, as it was then.
    struct Stopped {
        Handle<Component> component;
        std::uint32_t slot;
        std::uint32_t lateSlot;
    };
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    friend class Component;
    void NoteStopped(Component& component);
    /// Empties the places of a component that is going.
    void Unlist(Component& component);
    void RunEach(CallList& schedule, void (Component::*callback)());
    /// Drops those that are no longer live or no longer want the call.
    void Prune();
    static void PruneAll(CallList& schedule);
    static void Drop(CallList& schedule, std::uint32_t slot);
    static void CloseUp(CallList& schedule);
    void DestroyDoomed();
    void LoadScene(std::string name);
    void TearDown(bool includeKept);
    static void Destroy(const std::vector<Node*>& roots);

    Node _root{""};
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    std::vector<Handle<Component>> _unstarted;
    /// Apart, so that the late pass does not walk the many that only update.
    CallList _scheduled{{}, 0, &Component::_hasUpdate, &Component::_isScheduled, &Component::_updateSlot};
    CallList _scheduledLate{{}, 0, &Component::_hasLateUpdate, &Component::_isScheduledLate, &Component::_lateSlot};
    std::vector<Stopped> _stopped;
    /// After a teardown, which puts components to sleep without a word.
    bool _isPruneAll = false;
    std::vector<Handle<Node>> _doomed;
};

}  // namespace engine
