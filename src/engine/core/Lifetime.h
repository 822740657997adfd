#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/SharedFlag.h"

namespace engine {

class Lifetime;

/// Something that runs on behalf of an owner: a listener, a timer, a tween or a task.
/// The owner keeps it alive until either of them ends.
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    /// Starts `link`. It stays inactive when the owner is already dead.
    static void Attach(std::shared_ptr<Link> link, const Lifetime& owner);
    static std::size_t ActiveCount();

    bool IsActive() const { return _owner != nullptr; }
    bool IsOwnedBy(const Lifetime& owner) const { return _owner == &owner; }
    void End();

protected:
    virtual void OnEnd() {}

private:
    const Lifetime* _owner = nullptr;
    Link* _previous = nullptr;
    Link* _next = nullptr;
    std::shared_ptr<Link> _self;
};

/// The owner of subscriptions, timers, tweens and tasks: they all end with it.
///
/// Nodes and components are lifetimes. A plain object derives from it, which also lets it have
/// handles and coroutines. A `Lifetime` member is a shorter span that `EndAll` ends at will, such as
/// one use of a pooled object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Expire(); }

    /// Ends everything owned so far. The lifetime can go on to own more.
    void EndAll();

    /// Shared with every handle, and false once the object is gone.
    const SharedFlag& AliveFlag() const;

protected:
    void Expire();

private:
    friend class Link;
    friend class Scope;
    friend class SceneTree;

    mutable Link* _first = nullptr;
    mutable SharedFlag _aliveFlag;
    Link* _endWhenEmpty = nullptr;
    bool _isExpired = false;
};

/// A link that owns further links, so that several can be ended as one.
class Scope : public Link {
public:
    const Lifetime& Inner() const { return _inner; }

    /// From now on the scope ends as soon as nothing is left inside it.
    void EndWhenEmpty();

protected:
    void OnEnd() override { _inner.Expire(); }

private:
    Lifetime _inner;
};

/// A way to end a listener or timer before its owner does. Dropping it ends nothing, but assigning
/// to it ends what it held: `_timer = After(...)` replaces the timer.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<Link>& link) : _link(link) {}
    Subscription(const Subscription&) = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other);

    bool IsActive() const;
    void End();

private:
    std::weak_ptr<Link> _link;
};

}  // namespace engine
