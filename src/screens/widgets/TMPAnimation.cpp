/*
 * Animates inline sprites by rewriting the digit in their tags at a fixed interval. The tag
 * positions are found once, at the start, and each tick reads the current text, advances the digit
 * at every position and writes it back.
 */
#include "screens/widgets/TMPAnimation.h"

#include <algorithm>

#include "foundation/util/StringUtil.h"

namespace {

constexpr std::string_view kTagOpening = "<sprite=";

// With the numbers 0, 1, 2, a 1 becomes 2 and a 2 wraps round to 0. A character that is not in the
// list also restarts at 0.
char NextFrameNumber(const std::vector<char>& numbers, char32_t current) {
    auto found = std::ranges::find(numbers, current, [](char number) { return static_cast<char32_t>(number); });
    return found == numbers.end() || found + 1 == numbers.end() ? numbers.front() : found[1];
}

}  // namespace

engine::Subscription TMPAnimation::TextAnimationObservable(std::vector<char> animationTextNumbers, float interval) {
    // `front` below needs at least one number.
    if (animationTextNumbers.empty()) return {};
    auto tags = StringExtensions::IndexsOf(Text(), fmt::format("{}{}>", kTagOpening, animationTextNumbers.front()));
    return engine::Every(*this, interval, [this, tags = std::move(tags), numbers = std::move(animationTextNumbers)] {
        std::u32string text = engine::DecodeUtf8(Text());
        for (std::size_t tag : tags) {
            std::size_t digit = tag + kTagOpening.size();
            // One character replaces another, so the text keeps its length and the stored
            // positions hold for the next tick.
            if (digit < text.size()) text[digit] = NextFrameNumber(numbers, text[digit]);
        }
        SetText(engine::EncodeUtf8(text));
    });
}
