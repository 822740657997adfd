/*
 * Breaks text into lines, shrinks it to fit a rectangle and gives each character its position.
 * Characters are measured once at full size; each attempt at a smaller size then breaks the same
 * advances against a correspondingly wider limit. Only when the lines are settled are sizes and
 * advances scaled and pens set, with y pointing up. All per-character measures start as shares of
 * the font size.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Global.h"
#include "engine/ui/text/Font.h"

namespace engine {

namespace {

// As shares of the font size. A line is one font size high, with the capitals in its middle.
constexpr float kAscent = 0.86f;
constexpr float kLineGap = 0.25f;
constexpr float kPictureHeight = 1.15f;
constexpr float kPictureMargin = 0.04f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A rectangle that was sized to its text must hold it in spite of rounding.
constexpr float kTolerance = 0.05f;
constexpr int kMostShrinkSteps = 24;
constexpr char32_t kStandIn = '?';
constexpr char32_t kNoBreakSpace = 0xa0;

// Covers whole syllables only; single jamo count as other letters.
bool IsHangul(char32_t codePoint) {
    return codePoint >= U'가' && codePoint <= U'힣';
}

/// The characters at their full size, and not yet placed.
TextLayout Measure(std::span<const RichCharacter> text, float fontSize) {
    Font& font = Global<Font>();
    TextLayout layout;
    for (const RichCharacter& each : text) {
        PlacedCharacter placed{.codePoint = each.codePoint, .color = each.color, .size = each.size.value_or(fontSize)};
        if (placed.codePoint == '\t') placed.codePoint = ' ';
        if (each.picture) placed.picture = Sprite::Find("ui/inline" + std::to_string(*each.picture));

        std::optional<float> advance;
        if (placed.picture) {
            // The width follows from the picture's proportions: one twice as wide as high takes
            // 1.15 * 2 + 0.08 = 2.38 font sizes.
            advance = kPictureHeight * placed.picture.Size().x / placed.picture.Size().y + 2.0f * kPictureMargin;
        } else if (placed.codePoint == '\n') {
            advance = 0.0f;
        } else if (!each.picture) {
            // Only the lookup uses the plain space. The character keeps its own code point, so no
            // line breaks at it.
            advance = font.Advance(placed.codePoint == kNoBreakSpace ? U' ' : placed.codePoint);
        }
        if (!advance) {
            layout.lacksGlyph = true;
            advance = font.Advance(placed.codePoint = kStandIn);
        }
        placed.advance = advance.value_or(0.0f) * placed.size;
        layout.characters.push_back(placed);
    }
    return layout;
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the blanks at its end.
    float width = 0.0f;
    /// Of its largest character.
    float size = 0.0f;
    /// From the top of the text.
    float baseline = 0.0f;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0.0f};
    bool splitsWord = false;
    bool splitsLatinWord = false;
};

/// Where the line that starts at `begin` ends.
std::size_t FindBreak(std::span<const PlacedCharacter> text, std::size_t begin, float width, Paragraph& paragraph) {
    std::size_t wordStart = begin;
    float pen = 0.0f;
    for (std::size_t i = begin; i < text.size(); ++i) {
        char32_t codePoint = text[i].codePoint;
        // A line break belongs to the line it ends, so one at the very end of the text adds no
        // empty line.
        if (codePoint == '\n') return i + 1;
        pen += text[i].advance;
        // A blank never overflows; it hangs past the edge, and the next word may start a new line.
        if (codePoint == ' ') {
            wordStart = i + 1;
        } else if (pen > width && i > begin) {
            // Going back to the last word start is preferred. Without one the word is cut before
            // this character, and as i is beyond begin, each line holds at least one character and
            // the caller's loop moves on.
            if (wordStart > begin) return wordStart;
            paragraph.splitsWord = true;
            // A cut next to a Hangul syllable on either side is not held against the layout.
            if (!IsHangul(codePoint) && !IsHangul(text[i - 1].codePoint)) paragraph.splitsLatinWord = true;
            return i;
        }
    }
    return text.size();
}

Paragraph BreakLines(std::span<const PlacedCharacter> text, float width, float lineSpacing) {
    Paragraph paragraph;
    for (std::size_t begin = 0; begin < text.size(); begin = paragraph.lines.back().end) {
        Line line{begin, FindBreak(text, begin, width, paragraph)};
        float pen = 0.0f;
        for (const PlacedCharacter& each : text.subspan(begin, line.end - begin)) {
            pen += each.advance;
            // Blanks inside the line are counted once a later character follows them; those at the
            // end never are.
            if (each.codePoint != ' ' && each.codePoint != '\n') line.width = pen;
            // A line break only gives its size to a line that is otherwise empty.
            if (each.codePoint != '\n' || line.size == 0.0f) line.size = std::max(line.size, each.size);
        }
        // At size 20 and spacing 1 the gap is 5, so a second line ends at 45. A spacing below 0.8
        // makes the gap negative and the lines overlap.
        float gap = begin == 0 ? 0.0f : ((1.0f + kLineGap) * lineSpacing - 1.0f) * line.size;
        line.baseline = paragraph.size.y + gap + kAscent * line.size;
        paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + gap + line.size};
        paragraph.lines.push_back(line);
    }
    return paragraph;
}

// Scales the characters in place, so it may run only once for a layout.
void Place(TextLayout& layout, const Paragraph& paragraph, Alignment alignment, const Rect& rect) {
    Vec2 before = SpareRoomBefore(alignment);
    layout.size = paragraph.size * layout.scale;
    // Text higher than the rectangle makes the spare room negative, and so sticks out by the same
    // shares.
    float top = rect.max.y - (rect.Size().y - layout.size.y) * before.y;
    for (const Line& line : paragraph.lines) {
        Vec2 pen(rect.min.x + (rect.Size().x - line.width * layout.scale) * before.x,
                 top - line.baseline * layout.scale);
        for (PlacedCharacter& each : std::span(layout.characters).subspan(line.begin, line.end - line.begin)) {
            each.size *= layout.scale;
            each.advance *= layout.scale;
            each.position = pen;
            pen.x += each.advance;
        }
    }
}

}  // namespace

Rect PlacedCharacter::PictureRect() const {
    // A line reaches from 0.86 above the baseline to 0.14 below it, which puts its middle at 0.36.
    Vec2 center = position + Vec2(advance * 0.5f, (kAscent - 0.5f) * size);
    Vec2 half(advance * 0.5f - kPictureMargin * size, kPictureHeight * size * 0.5f);
    return {center - half, center + half};
}

TextLayout LayOutText(std::span<const RichCharacter> text, const TextStyle& style, const Rect& rect) {
    TextLayout layout = Measure(text, style.fontSize);
    Vec2 room = rect.Size();
    // The sides are handled separately, so a text can be limited in width and free in height.
    for (int axis : {0, 1}) room[axis] = room[axis] > 0.0f ? room[axis] + kTolerance : kUnlimited;

    // Whole font sizes where the range allows, so that labels share their glyphs.
    float step = std::max(1.0f, std::ceil((style.fontSize - style.minFontSize) / kMostShrinkSteps));
    Paragraph paragraph;
    // From 60 down to 10 the step is 3, as 50 / 24 is rounded up: 60, 57 and so on to 12, then 10.
    // Equal sizes give a single pass.
    for (float size = style.fontSize;; size = std::max(size - step, style.minFontSize)) {
        layout.scale = size < style.fontSize ? size / style.fontSize : 1.0f;
        // Advances are still at full size, so the room grows instead: 200 at scale 0.5 holds 400.
        paragraph = BreakLines(layout.characters, style.wrap ? room.x / layout.scale : kUnlimited, style.lineSpacing);
        Vec2 needed = paragraph.size * layout.scale;
        layout.fits = needed.x <= room.x && needed.y <= room.y && !paragraph.splitsLatinWord;
        // A split Hangul word may count as fitting but does not end the search, as a smaller size
        // might keep it whole.
        if ((layout.fits && !paragraph.splitsWord) || size <= style.minFontSize) break;
    }
    // A number that is too long reads better sticking out than cut in two.
    if (paragraph.splitsLatinWord && paragraph.size.y * layout.scale > room.y)
        paragraph = BreakLines(layout.characters, kUnlimited, style.lineSpacing);

    Place(layout, paragraph, style.alignment, rect);
    return layout;
}

}  // namespace engine
