#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline bool Contains(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }
std::string_view Trimmed(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The text with its first letter in upper or in lower case.
std::string Capitalized(std::string_view text);
std::string Uncapitalized(std::string_view text);

/// The number that the whole text spells, for int, int64_t, float and double; never infinite or NaN.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// Writes a number to a pattern such as "#", "#.#", "#.##", "0.00" or "#,#": a 0 is a digit that is always written,
/// a # one that is written unless it is a leading or trailing zero, and a comma asks for thousands separators. So with
/// "#.#", 0.5 is ".5" and 0 is "". Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);
/// The general form, with at most seven significant digits: 150, 0.5, 33.33333, 1.5E+10.
std::string FormatNumber(float value);

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
/// A map that `find` searches by string_view. Its order is arbitrary: never let behaviour depend on it.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
