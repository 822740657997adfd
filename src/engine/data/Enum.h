#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

inline constexpr int kNamedEnumValues = 48;

/// The compiler spells a member as "Type::Name", and any other value as "(Type)7".
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + std::string_view("Value = ").size());
    text = text.substr(0, text.find_first_of(";]"));
    if (text[text.find_last_not_of("0123456789")] == ')') return {};
    return text.substr(text.rfind(':') + 1);
}

template <class E>
inline constexpr auto kMemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}
(std::make_integer_sequence<int, kNamedEnumValues>());

}  // namespace detail

/// The name of a member of an `enum class` with a value from 0 to 47; otherwise empty.
template <class E>
std::string_view EnumName(E value) {
    auto index = static_cast<std::size_t>(value);
    return index < detail::kMemberNames<E>.size() ? detail::kMemberNames<E>[index] : std::string_view();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::kNamedEnumValues && !name.empty(); ++i)
        if (detail::kMemberNames<E>[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace engine
