#pragma once

// The JSON library, for json.cpp and settings.cpp only: it is slow to compile. Everything else uses json.h.

#include <nlohmann/json.hpp>

/// Keeps members in the order they were added, and prints floats with the digits of single precision.
using JsonDocument =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Throws unless the text is one JSON object of a sane depth.
inline JsonDocument ParseJsonObject(std::string_view text) {
    constexpr int maxDepth = 32;
    JsonDocument document = JsonDocument::parse(text, [](int depth, JsonDocument::parse_event_t, JsonDocument&) {
        if (depth > maxDepth) throw std::runtime_error("nested too deeply");
        return true;
    });
    if (!document.is_object()) throw std::runtime_error("expected an object");
    return document;
}

/// Throws unless the value is a whole number that fits an int.
inline int JsonInt(const JsonDocument& value) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    if (!fits) throw std::runtime_error("expected a 32-bit integer");
    return value.get<int>();
}

/// One member per line, indented by four spaces.
inline std::string PrintJson(const JsonDocument& document) {
    return document.dump(4, ' ', false, JsonDocument::error_handler_t::replace) + '\n';
}
