/*
 * Converts between text and numbers, and between UTF-8 and code points. Both parsers share
 * `ParseNumber`, which accepts a text only as a whole, and `FormatDecimal` rearranges the digits
 * that `FormatFloat` gives.
 */
#include "engine/data/Text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    // `std::from_chars` takes no plus sign, so one is dropped. "+-5" keeps its own and is thus
    // refused, where dropping it would leave a valid "-5".
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" fails because the end is not reached, and "inf", which parses as a float, because it
    // is not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Needs a text that is not empty, and takes at least one byte, so that `DecodeUtf8` comes to an
// end.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence; none means ASCII, and a
    // single one is a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // The shift comes before the mask. For C3 A9 the length is 2, the mask 0x1f and the code 3;
    // the next byte adds 0x29, which makes 0xE9.
    char32_t code = lead & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, where it starts the next code point: C3
        // 41 gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code <= 0x10ffff ? code : kReplacement;
}

}  // namespace

std::string FormatFloat(float value) {
    // The comparison holds for -0 too, which would otherwise keep its sign.
    return value == 0.0f ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatDecimal(float value) {
    std::string general = FormatFloat(value);
    const std::size_t exponentAt = general.find('E');
    if (exponentAt == std::string::npos) return general;

    const bool isNegative = general.starts_with('-');
    std::string digits = general.substr(isNegative, exponentAt - isNegative);
    std::erase(digits, '.');
    // Where the point goes among the digits; the general form has one digit before it.
    const int point = 1 + ParseInt(std::string_view(general).substr(exponentAt + 1)).value_or(0);
    const int count = static_cast<int>(digits.size());
    std::string text;
    // 1.5E-05 has the digits "15" and the point at -4, so four zeros go between: "0.000015".
    if (point <= 0) {
        text = "0." + std::string(-point, '0') + digits;
    } else if (point >= count) {
        // 1.09E+07 has the digits "109" and the point at 8, so five zeros follow: "10900000".
        text = digits + std::string(point - count, '0');
    } else {
        text = digits.substr(0, point) + "." + digits.substr(point);
    }
    return (isNegative ? "-" : "") + text;
}

std::string FormatThousands(long long value) {
    // The magnitude is taken in unsigned arithmetic, since negating the lowest `long long` would
    // overflow.
    return fmt::format("{}{}", value < 0 ? "-" : "", fmt::group_digits(value < 0 ? 0ull - value : 0ull + value));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t code : codePoints) {
        // The number of continuation bytes after the first.
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The low byte of the shifted constant is the marker: C0, E0 or F0 for one, two or three
        // more bytes. U+20AC has two and becomes E2 82 AC.
        text += static_cast<char>((tail ? 0xff80 >> tail : 0) | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty text is found everywhere, so the loop would never end.
    if (what.empty()) return text;
    // The search goes on behind what was put in, so a replacement that contains `what` is not
    // replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace engine
