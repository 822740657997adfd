/*
 * Makes a refusal's message once, at construction: the English text is looked up by its number,
 * filled with the details and turned into a clause. The number and the details are kept, so the
 * text can be filled again in another language.
 */
#include "platform/Refusal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <utility>

#include "engine/core/Global.h"

namespace platform {

namespace {

struct EnglishTexts {
    Refusal::Texts texts;
};

/// The text as a clause that follows the program's name: "Cannot write {0}." as "cannot write {0}".
std::string AsClause(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string MessageOf(int textId, const std::vector<std::string>& details) {
    const Refusal::Texts& texts = engine::Global<EnglishTexts>().texts;
    // An unset source counts as an empty text, since calling an empty `std::function` would throw.
    if (std::string text = texts ? texts(textId) : std::string(); !text.empty()) return AsClause(Filled(text, details));
    // Only a game without its own texts comes here; the details still say what was refused.
    return fmt::format("cannot go on (text {} is missing): {}", textId, fmt::join(details, ": "));
}

}  // namespace

// The base is initialised first, so `MessageOf` reads the details before they are moved.
Refusal::Refusal(int textId, std::vector<std::string> details)
    : Error(MessageOf(textId, details)), _textId(textId), _details(std::move(details)) {}

void Refusal::SetEnglishTexts(Texts texts) {
    engine::Global<EnglishTexts>().texts = std::move(texts);
}

std::string Filled(const std::string& text, const std::vector<std::string>& details) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isMark = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}' &&
                            std::isdigit(static_cast<unsigned char>(text[at + 1]));
        // What is no mark gets the size, which no detail has as its index, and is copied as it
        // stands. With two details "{1}" is replaced, while "{2}" stays.
        const auto detail = isMark ? static_cast<std::size_t>(text[at + 1] - '0') : details.size();
        if (detail < details.size()) {
            filled += details[detail];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace platform
