#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace platform {

/// A failure that keeps the game from going on, which the player is told of in a message box in their own
/// language: the game's text `textId`, in which "{0}", "{1}" and so on stand for the details, such as a path.
/// The message is the English text as a clause, for the terminal and the log, which are read before any
/// game data are loaded; so each refusal's words are the texts' alone.
class Refusal : public engine::Error {
public:
    Refusal(int textId, std::vector<std::string> details);

    int TextId() const { return _textId; }
    const std::vector<std::string>& Details() const { return _details; }

    /// Where the English texts come from: the copy of the game's texts that is built with it, which the
    /// programs set before anything can be refused. The text is empty when there is none.
    using Texts = std::function<std::string(int textId)>;
    static void SetEnglishTexts(Texts texts);

private:
    int _textId;
    std::vector<std::string> _details;
};

/// The text with "{0}", "{1}" and so on replaced by the details, in one pass, so that a detail is
/// never filled in itself.
std::string Filled(const std::string& text, const std::vector<std::string>& details);

}  // namespace platform
