#include "engine/scene/SceneTree.h"

#include <algorithm>
#include <utility>

#include "engine/core/CacheLine.h"
#include "engine/core/Global.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

namespace {

/// How many places on a walk over the components fetches them.
constexpr std::size_t kFetchAhead = 4;

std::vector<Node*> AllNodes(const std::vector<Node*>& roots) {
    std::vector<Node*> nodes;
    for (Node* root : roots) {
        root->Walk(Search::All, [&nodes](Node& node) {
            nodes.push_back(&node);
            return true;
        });
    }
    return nodes;
}

}  // namespace

SceneTree& SceneTree::Get() {
    return Global<SceneTree>();
}

SceneTree::~SceneTree() {
    // The components go with the nodes, after the lists.
    for (CallList* schedule : {&_scheduled, &_scheduledLate})
        for (Component* component : schedule->entries)
            if (component) component->*schedule->isListed = false;
}

void SceneTree::Schedule(Component& component) {
    if (!component._isStarted) _unstarted.emplace_back(component);
    if (component._hasUpdate && !std::exchange(component._isScheduled, true)) {
        component._updateSlot = static_cast<std::uint32_t>(_scheduled.entries.size());
        _scheduled.entries.push_back(&component);
    }
    if (component._hasLateUpdate && !std::exchange(component._isScheduledLate, true)) {
        component._lateSlot = static_cast<std::uint32_t>(_scheduledLate.entries.size());
        _scheduledLate.entries.push_back(&component);
    }
}

void SceneTree::NoteStopped(Component& component) {
    _stopped.push_back({component, component._isScheduled ? component._updateSlot : kUnlisted,
                        component._isScheduledLate ? component._lateSlot : kUnlisted});
}

void SceneTree::Unlist(Component& component) {
    for (CallList* schedule : {&_scheduled, &_scheduledLate})
        if (std::exchange(component.*schedule->isListed, false)) Drop(*schedule, component.*schedule->slot);
}

void SceneTree::RunStarts() {
    while (!_unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
            if (component && component->_isLive && !std::exchange(component->_isStarted, true))
                Guarded([&component] { component->Start(); });
        }
    }
}

void SceneTree::RunUpdates() {
    RunEach(_scheduled, &Component::Update);
}

void SceneTree::RunLateUpdates() {
    RunEach(_scheduledLate, &Component::LateUpdate);
    Prune();
}

void SceneTree::RunEach(CallList& schedule, void (Component::*callback)()) {
    const auto& scheduled = schedule.entries;
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        // Most components are met here first in a frame, each wherever the heap put it, and with thousands of
        // bullets hardly any is still in the caches: fetching those a few places on overlaps their wait with
        // this one's work. The first two lines hold the flags asked here and what a bullet reads of itself;
        // the nodes, which nearly every update reads, are asked for once their components have come.
        if (i + kFetchAhead < count) {
            const auto* ahead = reinterpret_cast<const char*>(scheduled[i + kFetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + kCacheLine);
        }
        if (i + kFetchAhead / 2 < count) {
            if (const Component* ahead = scheduled[i + kFetchAhead / 2]; ahead && ahead->_node)
                ahead->_node->FetchPlace();
        }
        Component* component = scheduled[i];
        if (component && component->*schedule.isWanted && component->_isLive && component->_isStarted) {
            Guarded([=] { (component->*callback)(); });
            // Only the component's own default callback says that it wants no more calls.
            if (!(component->*schedule.isWanted)) NoteStopped(*component);
        }
    }
}

void SceneTree::Prune() {
    if (std::exchange(_isPruneAll, false)) {
        _stopped.clear();
        PruneAll(_scheduled);
        PruneAll(_scheduledLate);
        return;
    }
    // The others were live and wanted their calls when last looked at, and have not changed since.
    for (const Stopped& stopped : std::exchange(_stopped, {})) {
        Component* component = stopped.component.Get();
        for (auto [schedule, slot] :
             {std::pair{&_scheduled, stopped.slot}, std::pair{&_scheduledLate, stopped.lateSlot}}) {
            if (slot == kUnlisted) continue;
            if (!component) {
                Drop(*schedule, slot);
            } else if (component->*schedule->isListed && component->*schedule->slot == slot) {
                component->*schedule->isListed = component->_isLive && component->*schedule->isWanted;
                if (!(component->*schedule->isListed)) Drop(*schedule, slot);
            }
        }
    }
    for (CallList* schedule : {&_scheduled, &_scheduledLate})
        if (schedule->empty > schedule->entries.size() / 4) CloseUp(*schedule);
}

void SceneTree::PruneAll(CallList& schedule) {
    for (Component*& component : schedule.entries) {
        if (!component) continue;
        component->*schedule.isListed = component->_isLive && component->*schedule.isWanted;
        if (!(component->*schedule.isListed)) component = nullptr;
    }
    CloseUp(schedule);
}

void SceneTree::Drop(CallList& schedule, std::uint32_t slot) {
    Component*& entry = schedule.entries[slot];
    if (entry) {
        entry = nullptr;
        ++schedule.empty;
    }
}

void SceneTree::CloseUp(CallList& schedule) {
    std::erase(schedule.entries, nullptr);
    for (std::uint32_t i = 0; i < schedule.entries.size(); ++i) schedule.entries[i]->*schedule.slot = i;
    schedule.empty = 0;
}

void SceneTree::EndFrame() {
    DestroyDoomed();
    if (_nextScene) LoadScene(*std::exchange(_nextScene, std::nullopt));
}

void SceneTree::Clear() {
    while (!_root._children.empty()) TearDown(true);
}

void SceneTree::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const Handle<Node>& node : std::exchange(_doomed, {})) {
            if (!node) continue;
            node->SetActive(false);
            Destroy({node.Get()});
        }
    }
}

void SceneTree::LoadScene(std::string name) {
    const Json description = Global<Blueprints>().ReadScene(name);
    TearDown(false);
    _sceneName = std::move(name);
    TreeBuilder::BuildScene(description);
    Guarded([this] { OnSceneLoaded.Raise(_sceneName); });
    RunStarts();
}

void SceneTree::TearDown(bool includeKept) {
    std::vector<Node*> roots;
    for (const auto& node : _root._children)
        if (includeKept || !node->_isKept) roots.push_back(node.get());
    // Put to sleep first, so that no destroy callback can set off an enable or disable callback.
    for (Node* node : AllNodes(roots))
        for (const auto& component : node->_components) component->_isAwake = component->_isLive = false;
    _isPruneAll = true;
    Destroy(roots);
}

void SceneTree::Destroy(const std::vector<Node*>& roots) {
    for (Node* node : AllNodes(roots)) {
        // An earlier callback may have moved the node to safety.
        if (std::ranges::none_of(roots, [node](Node* root) { return node->IsWithin(*root); })) continue;
        Guarded([node] { node->OnDestroying.Raise(); });
        for (std::size_t i = 0; i < node->_components.size(); ++i) Guarded([=] { node->_components[i]->OnDestroy(); });
    }
    for (Node* node : AllNodes(roots)) {
        for (const auto& component : node->_components) component->Expire();
        node->Expire();
    }
    std::vector<std::unique_ptr<Node>> detached;
    detached.reserve(roots.size());
    for (Node* root : roots) detached.push_back(root->Detach());
}

void Scene::Load(std::string name) {
    SceneTree::Get().QueueScene(std::move(name));
}

void Scene::Check(const std::string& name) {
    TreeBuilder::Check(Global<Blueprints>().ReadScene(name));
}

const std::string& Scene::Name() {
    return SceneTree::Get().SceneName();
}

Signal<const std::string&>& Scene::OnLoaded() {
    return SceneTree::Get().OnSceneLoaded;
}

Node& Scene::Root() {
    return SceneTree::Get().Root();
}

Handle<Node> Scene::FindNode(std::string_view name) {
    Handle<Node> found;
    Root().Walk(Search::Active, [&](Node& node) {
        if (node.Name() == name) found = node;
        return !found;
    });
    return found;
}

}  // namespace engine
