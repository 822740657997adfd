#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/core/Lifetime.h"
#include "engine/core/SharedFlag.h"

namespace engine {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that reads as empty once its object is destroyed.
/// Using an empty one throws `Error`, which ends the running callback or task and is logged.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Lifetime> Handle(U& object)
        : _object(&object), _isAlive(object.AliveFlag()) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Lifetime> Handle(U* object)
        : _object(object), _isAlive(object ? object->AliveFlag() : nullptr) {}

    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _object(other.Get()),
    _isAlive(other._isAlive) {}

    /// For an interface, or a part of an object, that lives as long as `lifetime`.
    Handle(T& object, const Lifetime& lifetime) : _object(&object), _isAlive(lifetime.AliveFlag()) {}

    T* Get() const { return _object && *_isAlive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether it was never set or was cleared; one whose object is gone is not blank.
    bool IsBlank() const { return _object == nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object) ThrowEmptyHandle(typeid(T*));
        return *object;
    }

    /// The same object as a `U`; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        Handle<U> result;
        result._object = dynamic_cast<U*>(Get());
        result._isAlive = _isAlive;
        return result;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Handle;

    T* _object = nullptr;
    SharedFlag _isAlive;
};

template <class T>
requires std::derived_from<T, Lifetime> Handle(T&)
->Handle<T>;

}  // namespace engine
