#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Enum.h"

namespace StringUtil {

/// Breaks lines between words by a rough measure: a character is `fontSize` wide, and a space half that.
std::string AddSpace(const std::string& str, float fontSize, float width);
/// Changes ASCII letters only.
std::string ToUpper(std::string text);

}  // namespace StringUtil

namespace StringExtensions {

/// Where `value` occurs, in code points. Matches may overlap, and one at the very start is left out.
std::vector<int> IndexsOf(std::string_view s, std::string_view value);
/// "1st", "2nd", "3rd", and "th" after every other number.
std::string OrdinalNumToString(int num);

/// The member of exactly that name, or else the value 0.
template <class T>
T ToEnum(std::string_view s) {
    return engine::ParseEnum<T>(s).value_or(T());
}

}  // namespace StringExtensions
