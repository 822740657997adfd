/*
 * Turns marked-up text into a flat list of characters that each carry the size and colour in
 * force. The text is cut at each "<": what comes before it is decoded, and what follows up to the
 * next ">" is tried as a tag. Opening tags push a value and closing tags pop one, and characters
 * added afterwards take the top of each stack.
 */
#include "engine/ui/text/RichText.h"

#include "engine/data/Text.h"

namespace engine {

namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

// An empty value pushes nothing and returns false, so a tag with an unreadable value stays in the
// text.
template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

// True even on an empty stack, so that a spare closing tag vanishes instead of being shown.
template <class T>
bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
}

/// Sizes and colours are on separate stacks, which is what lets their closing tags cross.
class Parser {
public:
    std::vector<RichCharacter> characters;

    void AddText(std::string_view text) {
        for (char32_t codePoint : DecodeUtf8(text))
            if (codePoint != '\r') characters.push_back({codePoint, {}, Innermost(_sizes), Innermost(_colors)});
    }

    /// `tag` is without its brackets. False when it is no tag after all.
    bool AddTag(std::string_view tag) {
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (TakePrefix(tag, "color=")) return Open(_colors, Color::Parse(tag));
        if (TakePrefix(tag, "size=")) {
            std::optional<float> size = ParseFloat(tag);
            // An empty optional compares less than any number, so this turns down unreadable sizes
            // as well as zero and negative ones.
            return size > 0.0f && Open(_sizes, size);
        }
        return TakePrefix(tag, "sprite=") && AddPicture(tag);
    }

private:
    // For "3, color=#f00" the number ends at index 1 and the colour starts at 3. The picture is
    // added last, so a bad argument leaves nothing behind. It takes the size around it but not the
    // colour.
    bool AddPicture(std::string_view arguments) {
        std::size_t numberEnd = arguments.find_first_of(", ");
        RichCharacter picture{.picture = ParseInt(arguments.substr(0, numberEnd)), .size = Innermost(_sizes)};
        if (!picture.picture) return false;
        if (std::size_t next = arguments.find_first_not_of(", ", numberEnd); next != std::string_view::npos) {
            arguments.remove_prefix(next);
            if (!TakePrefix(arguments, "color=") || !(picture.color = Color::Parse(arguments))) return false;
        }
        characters.push_back(picture);
        return true;
    }

    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    Parser parser;
    while (true) {
        std::size_t open = text.find('<');
        parser.AddText(text.substr(0, open));
        if (open == std::string_view::npos) return std::move(parser.characters);

        text.remove_prefix(open + 1);
        std::size_t close = text.find('>');
        if (close != std::string_view::npos && parser.AddTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is given up and the rest is scanned again. In "a<b<size=20>c" the
            // first try, "b<size=20", fails, yet the size tag is still found.
            parser.AddText("<");
        }
    }
}

std::vector<RichCharacter> ParsePlainText(std::string_view text) {
    Parser parser;
    parser.AddText(text);
    return std::move(parser.characters);
}

}  // namespace engine
