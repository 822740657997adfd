#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// A failure that ends the running callback or task. The frame loop logs it and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake in a scene, template or rig. Unless someone handles it, it stops the game.
class AuthoringError : public Error {
public:
    using Error::Error;
};

/// Logs a failure that nobody handled, or keeps it for `ThrowIfFatal`.
void ReportUnhandled(const std::exception_ptr& failure);

/// Throws the first unhandled `AuthoringError`, if there has been one.
void ThrowIfFatal();

/// Runs a callback so that its failure cannot take the rest of the frame with it.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception&) {
        ReportUnhandled(std::current_exception());
    }
}

/// The type's name as it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
