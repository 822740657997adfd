#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One code point or inline picture, with what the tags around it say.
struct RichCharacter {
    char32_t codePoint = 0;
    /// The N of the picture "ui/inlineN", which stands in place of a code point.
    std::optional<int> picture;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Reads `<size=N>`, `<color=#hex>`, `<sprite=N>` and `<sprite=N, color=#hex>`. Closing tags may
/// cross, be missing or be spare. Whatever is not one of these tags stays in the text.
std::vector<RichCharacter> ParseRichText(std::string_view text);

/// The same for a text in which "<" means nothing.
std::vector<RichCharacter> ParsePlainText(std::string_view text);

}  // namespace engine
