#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/Json.h"

namespace app {

/// What is left of a command's line. Whatever is missing or malformed is thrown as `engine::Error`.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    /// `what` names the word in the message when there is none.
    std::string Take(std::string_view what);
    float TakeNumber(std::string_view what);
    /// A number of seconds, as whole frames.
    int TakeFrames();
    /// Everything that is left, which may be nothing.
    std::string TakeRest();
    engine::Json TakeJson();

    template <class T>
    T TakeChoice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string names;
        for (const auto& [name, value] : choices) names.append(names.empty() ? "" : "|").append(name);
        std::string word = Take(names);
        for (const auto& [name, value] : choices)
            if (word == name) return value;
        Reject(names, word);
    }

    /// Throws when anything is left.
    void Finish() const;

private:
    [[noreturn]] static void Reject(std::string_view expected, std::string_view word);

    std::string_view _rest;
};

}  // namespace app
