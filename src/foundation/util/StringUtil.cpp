/*
 * Text helpers. Those that measure or search decode UTF-8 first, so that their positions count
 * code points and not bytes.
 */
#include "foundation/util/StringUtil.h"

#include "engine/data/Text.h"

std::string StringUtil::AddSpace(const std::string& str, float fontSize, float width) {
    // Each break adds half a glyph to the measure and takes `width` off, so with no more it never ends.
    if (str.empty() || width <= fontSize * 0.5f) return str;

    std::u32string text = engine::DecodeUtf8(str);
    std::size_t previousSpace = 0;
    float brokenOff = 0.0f;
    for (float words = 0.0f;; ++words) {
        const std::size_t space = text.find(U' ', previousSpace + 1);
        // After the last space `find` gives `npos`, and the end of the text serves as the word's
        // end.
        const auto wordEnd = static_cast<float>(std::min(space, text.size()));
        // `words` is the number of spaces passed. For "ab cd" with a font size of 10 and a width
        // of 40, the second word ends at 5 + 40 = 45, so the break goes in before "cd", after the
        // space.
        if (width <= words * fontSize * 0.5f + (wordEnd - words) * fontSize - brokenOff) {
            text.insert(previousSpace + 1, 1, U'\n');
            brokenOff += width;
        }
        if (space == std::u32string::npos) return engine::EncodeUtf8(text);
        previousSpace = space;
    }
}

std::string StringUtil::ToUpper(std::string text) {
    // The bytes of a multi-byte UTF-8 character all lie outside 'a' to 'z', so such characters
    // pass through whole.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    return text;
}

std::vector<int> StringExtensions::IndexsOf(std::string_view s, std::string_view value) {
    const std::u32string text = engine::DecodeUtf8(s);
    const std::u32string wanted = engine::DecodeUtf8(value);
    std::vector<int> positions;
    // Stepping by one lets matches overlap: "aa" in "aaaa" gives 1 and 2. An empty `value` matches
    // at each position from 1 to the length, and then the search ends.
    for (std::size_t at = text.find(wanted, 1); at != std::u32string::npos; at = text.find(wanted, at + 1))
        positions.push_back(static_cast<int>(at));
    return positions;
}

std::string StringExtensions::OrdinalNumToString(int num) {
    switch (num) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(num) + "th";
    }
}
