#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace engine {

/// A value that tells its listeners when it changes. Each of them gets a copy.
template <class T>
class Observable {
public:
    Observable() : Observable(T()) {}
    explicit Observable(T value) : _value(std::make_shared<T>(std::move(value))) {}

    const T& Value() const { return *_value; }

    /// Does nothing when the value is the current one.
    void Set(T value) {
        if (!(value == *_value)) Announce(std::move(value));
    }

    /// Sets the value and tells the listeners even when it has not changed.
    void Announce(T value) {
        *_value = value;
        _changed.Raise(std::move(value));
    }

    /// The listener hears the current value at once, then every change.
    template <class Owner, class F>
    Subscription Connect(Owner& owner, F listener) const {
        return Values().Connect(owner, std::move(listener));
    }

    /// Later changes only.
    Stream<T> Changes() const { return _changed.Events(); }

    /// The current value, then every change.
    Stream<T> Values() const {
        return Stream<T>(
            [weak = std::weak_ptr(_value), changes = Changes()](Scope& scope, std::function<void(T)> sink) {
                auto value = weak.lock();
                if (!value) return;
                // Connected before the replay, so that a listener hears a change that it makes itself.
                auto shared = [sink = std::make_shared<decltype(sink)>(std::move(sink))](T each) { (*sink)(each); };
                changes.Connect(scope.Inner(), shared);
                shared(*value);
            });
        // The analyzer loses the listener inside std::function, which owns and frees it.
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    std::shared_ptr<T> _value;
    Signal<T> _changed;
};

}  // namespace engine
