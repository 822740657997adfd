#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/RichText.h"

namespace engine {

struct TextStyle {
    float fontSize = 0.0f;
    /// The text shrinks no further than this; at `fontSize` it does not shrink at all.
    float minFontSize = 0.0f;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

struct PlacedCharacter {
    char32_t codePoint = 0;
    Sprite picture;
    std::optional<Color> color;
    float size = 0.0f;
    float advance = 0.0f;
    /// Its left end, on the baseline.
    Vec2 position{0.0f};

    Rect PictureRect() const;
};

struct TextLayout {
    /// One for each character of the text, blanks and line breaks included.
    std::vector<PlacedCharacter> characters;
    Vec2 size{0.0f};
    /// What the font sizes were multiplied by to make it fit.
    float scale = 1.0f;
    bool fits = true;
    bool lacksGlyph = false;
};

/// Places a text in `rect`, of which a side of length 0 sets no limit. Lines break between words;
/// a word is only split when shrinking does not help, which for Hangul still counts as fitting.
TextLayout LayOutText(std::span<const RichCharacter> text, const TextStyle& style, const Rect& rect);

}  // namespace engine
