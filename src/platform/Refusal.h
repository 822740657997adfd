#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace platform {

/// A failure that keeps the game from going on, which the player is told of in a message box in their own
/// language: the game's text `textId`, in which "{0}", "{1}" and so on stand for the details, such as a path.
/// The message says the same in English for the terminal and the log, which are read before any texts are.
class Refusal : public engine::Error {
public:
    Refusal(const std::string& message, int textId, std::vector<std::string> details)
        : Error(message), _textId(textId), _details(std::move(details)) {}

    int TextId() const { return _textId; }
    const std::vector<std::string>& Details() const { return _details; }

private:
    int _textId;
    std::vector<std::string> _details;
};

}  // namespace platform
