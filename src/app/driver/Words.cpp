/*
 * Takes a command line apart from left to right, word by word. The text still to be read is kept
 * trimmed at both ends, so it is empty exactly when nothing is left, and the next word starts at
 * its first character.
 */
#include "app/driver/Words.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"

namespace app {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // In "  a b " the first is at 2 and the last at 4, which gives the 3 characters "a b".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line)) {}

std::string Words::Take(std::string_view what) {
    if (IsEmpty()) throw engine::Error(fmt::format("missing {}", what));
    std::string word(_rest.substr(0, _rest.find_first_of(kBlanks)));
    _rest = Trimmed(_rest.substr(word.size()));
    return word;
}

float Words::TakeNumber(std::string_view what) {
    std::string word = Take(what);
    std::optional<float> number = engine::ParseFloat(word);
    if (!number) Reject(what, word);
    return *number;
}

int Words::TakeFrames() {
    float seconds = TakeNumber("SECONDS");
    if (seconds < 0.0f) Reject("SECONDS", engine::FormatFloat(seconds));
    // 0 seconds give 0 frames, but a time too short to round up to a frame still gives 1.
    return std::max(engine::RoundToInt(seconds * engine::Time::kFramesPerSecond), seconds > 0.0f ? 1 : 0);
}

std::string Words::TakeRest() {
    // Leaves nothing behind, so Finish passes afterwards.
    return std::string(std::exchange(_rest, {}));
}

engine::Json Words::TakeJson() {
    if (IsEmpty()) throw engine::Error("missing JSON");
    std::string text = TakeRest();
    try {
        return engine::Json::Parse(text);
    } catch (const engine::JsonError&) {
        // Reject throws, so no value is returned on this path.
        Reject("JSON", text);
    }
}

void Words::Finish() const {
    if (!IsEmpty()) Reject("the end of the line", _rest);
}

void Words::Reject(std::string_view expected, std::string_view word) {
    throw engine::Error(fmt::format("expected {}, not '{}'", expected, word));
}

}  // namespace app
