#pragma once

#include <deque>

#include "engine/Core.h"

/// Lends out scene objects by their component `T`: active while rented, inactive while idle.
/// The pool never destroys them, and passes over an idle one that something else has destroyed.
template <class T>
class ObjectPool : public engine::Lifetime {
public:
    virtual ~ObjectPool() = default;

    /// The instance that has been idle longest, or a new one. Empty when none can be made.
    engine::Handle<T> Rent() {
        engine::Handle<T> instance;
        for (; !instance && !_idle.empty(); _idle.pop_front()) instance = _idle.front();
        if (!instance) instance = CreateInstance();
        if (instance) OnBeforeRent(*instance);
        return instance;
    }

    void Return(T& instance) {
        OnBeforeReturn(instance);
        _idle.emplace_back(instance);
    }

    /// Makes instances ahead of use until `count` are idle.
    void Preload(int count) {
        while (IdleCount() < count) {
            engine::Handle<T> instance = CreateInstance();
            if (!instance) return;
            Return(*instance);
        }
    }

    int IdleCount() const { return static_cast<int>(_idle.size()); }

protected:
    virtual engine::Handle<T> CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { instance.Node().SetActive(true); }
    virtual void OnBeforeReturn(T& instance) { instance.Node().SetActive(false); }

private:
    std::deque<engine::Handle<T>> _idle;
};

/// A pool whose instances are copies of one template, made under one parent.
template <class T>
class ObjectPooling : public ObjectPool<T> {
public:
    ObjectPooling(engine::Node& parent, engine::Template prefab) : PoolPrefab(prefab), ParentTransform(parent) {}

    engine::Template PoolPrefab;
    engine::Handle<engine::Node> ParentTransform;
    engine::Signal<T&> OnCreateInstance;

protected:
    engine::Handle<T> CreateInstance() override {
        if (!PoolPrefab) {
            engine::Log("{}", ParentTransform->Name());
            return {};
        }
        engine::Handle<T> instance = PoolPrefab.Instantiate<T>(&*ParentTransform);
        OnCreateInstance.Raise(*instance);
        return instance;
    }
};
