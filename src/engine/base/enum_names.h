#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace detail {

/// The compiler spells the enumerator in this function's signature; a value without a name is spelt as a cast.
template <auto value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? "" : name;
}

template <class Enum>
constexpr int EnumRange() {
    if constexpr (requires { Enum::Count; }) return static_cast<int>(Enum::Count);
    return 32;
}

template <class Enum>
inline constexpr auto enumNames = []<int... values>(std::integer_sequence<int, values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(values)>()...};
}
(std::make_integer_sequence<int, EnumRange<Enum>()>{});

}  // namespace detail

/// The enumerators' names by value, empty in the gaps. Values must lie in 0..31, or below a last enumerator `Count`.
template <class Enum>
constexpr std::span<const std::string_view> EnumNames() {
    return detail::enumNames<Enum>;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : "";
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < EnumNames<Enum>().size() && !name.empty(); ++i) {
        if (EnumNames<Enum>()[i] == name) return static_cast<Enum>(i);
    }
    return {};
}
