#pragma once

namespace engine {

namespace detail {
void OnResetGlobals(void (*destroy)());
}

/// The one `T` of the running game, made on first use. This is the only place for process-wide
/// state: it is destroyed with the `World`, so the next game in this process starts afresh.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::OnResetGlobals([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every global, the newest first.
void ResetGlobals();

}  // namespace engine
