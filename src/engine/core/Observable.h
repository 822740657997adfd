#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace engine {

/// A value that tells its listeners when it changes. Each of them gets a copy.
template <class T>
class Observable {
public:
    Observable() : Observable(T()) {}
    explicit Observable(T value) : _value(std::move(value)) {}
    Observable(Observable&& other) noexcept
        : _value(std::move(other._value)), _place(std::move(other._place)), _changed(std::move(other._changed)) {
        Repoint();
    }
    Observable& operator=(Observable&& other) noexcept {
        _value = std::move(other._value);
        _place = std::move(other._place);
        _changed = std::move(other._changed);
        Repoint();
        return *this;
    }
    ~Observable() = default;

    const T& Value() const { return _value; }

    /// Does nothing when the value is the current one.
    void Set(T value) {
        if (!(value == _value)) Announce(std::move(value));
    }

    /// Sets the value and tells the listeners even when it has not changed.
    void Announce(T value) {
        _value = value;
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
        if (!_place) _place = std::make_shared<const T*>(&_value);
        return Stream<T>(
            [weak = std::weak_ptr(_place), changes = Changes()](Scope& scope, std::function<void(T)> sink) {
                auto place = weak.lock();
                if (!place) return;
                // Connected before the replay, so that a listener hears a change that it makes itself.
                auto shared = [sink = std::make_shared<decltype(sink)>(std::move(sink))](T each) { (*sink)(each); };
                changes.Connect(scope.Inner(), shared);
                shared(**place);
            });
        // The analyzer loses the listener inside std::function, which owns and frees it.
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    void Repoint() {
        if (_place) *_place = &_value;
    }

    /// Read in place, since many are read in every frame; a stream of the values reaches the value
    /// through `_place`, which follows it when it moves and lets the stream outlive it.
    T _value;
    mutable std::shared_ptr<const T*> _place;
    Signal<T> _changed;
};

}  // namespace engine
