/*
 * Ties links, such as subscriptions, to an owner, so that they end with it. Each owner heads a
 * doubly linked list, and an attached link holds a `shared_ptr` to itself that keeps it alive
 * until `End`. `Expire` marks the owner as gone before it ends the links.
 */
#include "engine/core/Lifetime.h"

#include <utility>

namespace engine {

namespace {
std::size_t activeLinks = 0;
}

void Link::Attach(std::shared_ptr<Link> link, const Lifetime& owner) {
    if (owner._isExpired) return;
    Link& self = *link;
    self._self = std::move(link);
    self._owner = &owner;
    // New links go to the front, so `EndAll` ends the newest first.
    self._next = std::exchange(owner._first, &self);
    if (self._next) self._next->_previous = &self;
    ++activeLinks;
}

std::size_t Link::ActiveCount() {
    return activeLinks;
}

void Link::End() {
    if (!_owner) return;
    // Without this local pointer the link could be destroyed while `End` is still using it.
    const std::shared_ptr<Link> keepAlive = std::move(_self);
    // Clearing the owner first turns a nested or repeated `End` into a no-op.
    const Lifetime& owner = *std::exchange(_owner, nullptr);
    (_previous ? _previous->_next : owner._first) = _next;
    if (_next) _next->_previous = _previous;
    --activeLinks;

    // Ending may destroy the owner, so it is not touched afterwards.
    if (!owner._first && owner._endWhenEmpty) owner._endWhenEmpty->End();
    OnEnd();
}

void Lifetime::EndAll() {
    while (_first) _first->End();
}

const SharedFlag& Lifetime::AliveFlag() const {
    // Made on first request; for an owner that has already expired it starts out false.
    if (!_aliveFlag) _aliveFlag = SharedFlag::Make(!_isExpired);
    return _aliveFlag;
}

void Lifetime::Expire() {
    _isExpired = true;
    _endWhenEmpty = nullptr;
    // Handles must read as empty before any `OnEnd` runs.
    if (_aliveFlag) _aliveFlag.Set(false);
    EndAll();
}

void Scope::EndWhenEmpty() {
    if (_inner._first) {
        _inner._endWhenEmpty = this;
    } else {
        End();
    }
}

Subscription& Subscription::operator=(Subscription other) {
    // Assigning a subscription to the same link must not end it.
    if (_link.lock() != other._link.lock()) End();
    _link = std::move(other._link);
    return *this;
}

bool Subscription::IsActive() const {
    auto link = _link.lock();
    return link && link->IsActive();
}

void Subscription::End() {
    if (auto link = _link.lock()) link->End();
}

}  // namespace engine
