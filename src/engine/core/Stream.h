#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/Lifetime.h"

namespace engine {

/// Turns what a caller passes as a listener into a function of `Args`. A listener may ignore all
/// the arguments, and may be a member function of its owner.
template <class... Args, class Owner, class F>
std::function<void(Args...)> MakeListener(Owner& owner, F listener) {
    if constexpr (std::is_member_function_pointer_v<F> && std::is_invocable_v<F, Owner&, Args...>) {
        return [&owner, listener](Args... args) { (owner.*listener)(args...); };
    } else if constexpr (std::is_member_function_pointer_v<F>) {
        return [&owner, listener](Args...) { (owner.*listener)(); };
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
        return listener;
    } else {
        return [listener = std::move(listener)](Args...) mutable { listener(); };
    }
}

namespace detail {
Subscription After(const Lifetime& owner, float seconds, std::function<void()> action);
}

/// A recipe for a series of events. Nothing happens until it is connected, and every connection
/// has a state of its own. A task can `co_await` a stream's next event.
///
///     gold.Values().Where([](int gold) { return gold >= 100; }).First().Connect(*this, &Shop::Unlock);
template <class... Args>
class Stream {
public:
    using Sink = std::function<void(Args...)>;
    /// Starts feeding a sink, with `scope.Inner()` as the owner of whatever that takes.
    using Source = std::function<void(Scope& scope, Sink sink)>;

    /// A stream on which nothing ever happens.
    Stream() : _source([](Scope&, const Sink&) {}) {}
    explicit Stream(Source source) : _source(std::move(source)) {}

    template <class Owner, class F>
    Subscription Connect(Owner& owner, F listener) const {
        auto scope = std::make_shared<Scope>();
        Link::Attach(scope, owner);
        if (!scope->IsActive()) return {};
        _source(*scope, MakeListener<Args...>(owner, std::move(listener)));
        scope->EndWhenEmpty();
        return Subscription(scope);
    }

    /// Passes on the events for which `test`, which may ignore the arguments, is true.
    template <class F>
    Stream Where(F test) const {
        return Through([test](Scope&, const Sink& sink, Args... args) mutable {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                if (test(args...)) sink(args...);
            } else if (test()) {
                sink(args...);
            }
        });
    }

    Stream Skip(int count) const {
        return Where([count](Args...) mutable { return count <= 0 || count-- <= 0; });
    }

    /// The first event only. The connection has ended by the time the listener runs.
    Stream First() const {
        return Through([](Scope& scope, const Sink& sink, Args... args) {
            scope.End();
            sink(args...);
        });
    }

    /// Drops an event that equals the one before it.
    Stream Distinct() const {
        return Where([last = std::optional<Values>()](Args... args) mutable {
            if (last == Values(args...)) return false;
            last.emplace(args...);
            return true;
        });
    }

    /// Passes an event on once `seconds` have gone by without a newer one.
    Stream Debounce(float seconds) const {
        return Through([seconds, timer = Subscription()](Scope& scope, const Sink& sink, Args... args) mutable {
            timer =
                detail::After(scope.Inner(), seconds, [sink, values = Values(args...)] { std::apply(sink, values); });
        });
    }

    Stream Merge(Stream other) const {
        return Stream([first = _source, second = other._source](Scope& scope, Sink sink) {
            auto shared = [sink = std::make_shared<Sink>(std::move(sink))](Args... args) { (*sink)(args...); };
            first(scope, shared);
            if (scope.IsActive()) second(scope, shared);
        });
    }

    /// Ends the connection at the first event of `stop`.
    template <class... StopArgs>
    Stream TakeUntil(Stream<StopArgs...> stop) const {
        return Stream([source = _source, stop](Scope& scope, Sink sink) {
            stop.Connect(scope.Inner(), [&scope] { scope.End(); });
            if (scope.IsActive()) source(scope, std::move(sink));
        });
    }

    template <class F, class Result = std::invoke_result_t<F&, Args...>>
    Stream<Result> Select(F convert) const {
        return Stream<Result>([source = _source, convert](Scope& scope, std::function<void(Result)> sink) {
            source(scope, [convert, sink = std::move(sink)](Args... args) mutable { sink(convert(args...)); });
        });
    }

private:
    using Values = std::tuple<std::decay_t<Args>...>;

    template <class Step>
    Stream Through(Step step) const {
        return Stream([source = _source, step](Scope& scope, Sink sink) {
            source(scope, [&scope, step, sink = std::move(sink)](Args... args) mutable { step(scope, sink, args...); });
        });
    }

    Source _source;
};

}  // namespace engine
