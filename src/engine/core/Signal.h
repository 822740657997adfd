#pragma once

#include <functional>
#include <memory>

#include "engine/core/ListenerList.h"
#include "engine/core/Stream.h"

namespace engine {

/// An event. Listeners run at once and in the order they were connected, and may raise it again,
/// connect, disconnect or destroy it. One that is added during a raise does not hear that raise.
///
///     boss.OnDie.Connect(*this, [this] { NextStage(); });
///     button.OnClick.Connect(*this, &ShopView::Buy);
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() { Clear(); }

    /// The listener ends with `owner`. See `MakeListener` for the forms it can take.
    template <class Owner, class F>
    Subscription Connect(Owner& owner, F listener) const {
        return Add(*Listeners(), owner, MakeListener<Args...>(owner, std::move(listener)));
    }

    /// Raises `next` whenever this is raised. `owner` must not outlive `next`.
    Subscription Forward(const Lifetime& owner, const Signal& next) const {
        return Connect(owner, [&next](Args... args) { next.Raise(args...); });
    }

    void Raise(Args... args) const {
        if (auto listeners = _listeners) listeners->ForEach<Listener>([&](Listener& each) { each.call(args...); });
    }

    void Clear() {
        if (_listeners) _listeners->EndAll();
    }

    bool HasListeners() const { return _listeners && _listeners->ActiveCount() > 0; }

    /// The raises as a stream, which may safely outlive the signal.
    Stream<Args...> Events() const {
        return Stream<Args...>([weak = std::weak_ptr(Listeners())](Scope& scope, std::function<void(Args...)> sink) {
            if (auto listeners = weak.lock()) Add(*listeners, scope.Inner(), std::move(sink));
        });
    }

private:
    struct Listener : Link {
        std::function<void(Args...)> call;
    };

    static Subscription Add(ListenerList& listeners, const Lifetime& owner, std::function<void(Args...)> call) {
        auto listener = std::make_shared<Listener>();
        listener->call = std::move(call);
        return listeners.Add(owner, std::move(listener));
    }

    const std::shared_ptr<ListenerList>& Listeners() const {
        if (!_listeners) _listeners = std::make_shared<ListenerList>();
        return _listeners;
    }

    mutable std::shared_ptr<ListenerList> _listeners;
};

}  // namespace engine
