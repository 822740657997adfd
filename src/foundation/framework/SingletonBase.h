#pragma once

#include "engine/Core.h"

/// The base of a service that exists once and survives scene loads. `T` is the service itself.
template <class T>
class SingletonBase : public engine::Component {
public:
    /// The instance, found in the scene or else created. Once one has been destroyed, which only
    /// happens as the game shuts down, this is empty for good.
    static engine::Handle<T> GetInstance() {
        State& state = engine::Global<State>();
        if (state._isApplicationQuit) return {};
        if (!state._instance) {
            state._instance = FindOrCreate();
            state._instance->Node().KeepAcrossScenes();
        }
        return state._instance;
    }

protected:
    void OnDestroy() override { engine::Global<State>()._isApplicationQuit = true; }

private:
    struct State {
        engine::Handle<T> _instance;
        bool _isApplicationQuit = false;
    };

    static engine::Handle<T> FindOrCreate() {
        if (engine::Handle<T> existing = engine::Scene::Find<T>()) return existing;
        const std::string name = engine::ReplaceAll(engine::TypeName(typeid(T)), "::", ".");
        const engine::Handle<engine::Node> host = engine::Scene::FindNode(name);
        return (host ? *host : engine::Node::Create(name)).Add<T>();
    }
};
