#pragma once

#include <deque>
#include <memory>

#include "engine/core/Signal.h"

/// Reuses plain records, oldest first. A record comes back as it was returned, not reset.
template <class T>
class DataPool {
public:
    engine::Signal<T&> OnCreateInstance;

    std::shared_ptr<T> Rent() {
        if (_queue.empty()) return CreateInstance();
        std::shared_ptr<T> data = std::move(_queue.front());
        _queue.pop_front();
        return data;
    }

    void Return(std::shared_ptr<T> data) { _queue.push_back(std::move(data)); }

    std::shared_ptr<T> CreateInstance() {
        auto data = std::make_shared<T>();
        OnCreateInstance.Raise(*data);
        return data;
    }

private:
    std::deque<std::shared_ptr<T>> _queue;
};

/// Reuses records of one subclass, which it keeps as their base.
template <class Parent, std::derived_from<Parent> Child>
class AbstractDataPool {
public:
    std::shared_ptr<Child> Rent() {
        if (_queue.empty()) return std::make_shared<Child>();
        auto data = std::static_pointer_cast<Child>(_queue.front());
        _queue.pop_front();
        return data;
    }

    void Return(std::shared_ptr<Child> data) { _queue.push_back(std::move(data)); }

private:
    std::deque<std::shared_ptr<Parent>> _queue;
};
