/*
 * Helpers that trim, split, recase, parse and format text without any shared state. Trimmed and
 * Split return views, so the caller's text must outlive their results, while the other functions
 * return values of their own.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Once a non-blank is found, the second search cannot fail. For " ab " it is 2 - 1 + 1 = 2
    // characters from index 1.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

static std::string WithFirst(std::string_view text, int (*change)(int)) {
    std::string result(text);
    // The cast matters because toupper and tolower are undefined for negative char values.
    if (!result.empty()) result[0] = static_cast<char>(change(static_cast<unsigned char>(result[0])));
    return result;
}

std::string Capitalized(std::string_view text) { return WithFirst(text, std::toupper); }
std::string Uncapitalized(std::string_view text) { return WithFirst(text, std::tolower); }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses overflow, leftovers as in "12px", and the "inf" and "nan" that from_chars accepts
    // for floating types.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return {};
    return value;
}
// The body is visible only here, so another number type needs its own line to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern = pattern.substr(std::min(point + 1, pattern.size()));

    // Most values are floats: 0.35f lies a hair below 0.35, yet must round as 0.35 does.
    const double scaled = std::abs(value) * std::pow(10.0, fractionPattern.size());
    // 0.35f to one decimal scales to 3.49999994; the hair lifts the sum past 4, giving 0.4.
    // Without the cap, a scaled value of ten million would gain a whole unit.
    const double hair = std::min(scaled * 1e-7, 1e-3);
    // Padding to one more than the fraction's length leaves at least one whole digit: 4 with one
    // decimal becomes "04", split into "0" and "4".
    const std::string digits = fmt::format("{:0{}.0f}", std::floor(scaled + 0.5 + hair), fractionPattern.size() + 1);
    std::string whole = digits.substr(0, digits.size() - fractionPattern.size());
    std::string fraction = digits.substr(whole.size());

    const size_t forcedWhole = std::ranges::count(wholePattern, '0');
    const size_t forcedFraction = std::ranges::count(fractionPattern, '0');
    if (whole == "0") whole.clear();
    if (whole.size() < forcedWhole) whole.insert(0, forcedWhole - whole.size(), '0');
    while (fraction.size() > forcedFraction && fraction.back() == '0') fraction.pop_back();
    if (Contains(wholePattern, ",")) {
        // Runs from the right so that positions still to come stay valid: 1234567 gets commas at
        // 4, then at 1.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(whole.begin() + at, ',');
    }

    // A value that rounds to zero loses its sign: -0.04 with "0.0" is "0.0".
    const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    return fmt::format("{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

// The test also catches negative zero, which would print as "-0".
std::string FormatNumber(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }
