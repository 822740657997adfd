/*
 * Sorts unhandled failures into those that are logged and those that stop the game, and builds
 * readable type names for messages. `ReportUnhandled` keeps an `AuthoringError` in a global, and
 * `ThrowIfFatal` throws it later from the frame loop.
 */
#include "engine/core/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Fatal {
    std::exception_ptr failure;
};
}  // namespace

void ReportUnhandled(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AuthoringError&) {
        // Only the first is kept; later ones are dropped without a log entry.
        if (!Global<Fatal>().failure) Global<Fatal>().failure = failure;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

void ThrowIfFatal() {
    if (Global<Fatal>().failure) std::rethrow_exception(Global<Fatal>().failure);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free` as the deleter. On failure it gives
    // null, and the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     &std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Cuts the pointer's star: "engine::AudioPlayer*" becomes "engine::AudioPlayer".
    name.pop_back();
    throw Error("Use of a missing or destroyed " + name);
}

}  // namespace engine
