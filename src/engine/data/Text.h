#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// At most 7 significant digits and always a ".": "0.5", "1", "1E+07".
std::string FormatFloat(float value);
/// The same digits, written out in full for a player: "0.5", "10900000", "0.000015".
std::string FormatDecimal(float value);
/// With a comma between thousands: "1,250".
std::string FormatThousands(long long value);

/// The number that the whole text is, blanks around it aside; nothing when it is not a finite one.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace engine
