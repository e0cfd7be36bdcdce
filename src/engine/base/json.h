#pragma once

// JSON for registered structs whose fields are bools, ints, floats, strings, lists and other such structs.

#include <string>
#include <string_view>

#include "engine/base/reflect.h"

namespace detail {
std::string ToJson(const Type& type, const void* value);
void FromJson(std::string_view text, const Type& type, void* value);
}  // namespace detail

/// One object with its members in field order, one per line.
template <class T>
std::string ToJson(const T& record) {
    return detail::ToJson(TypeOf<T>(), &record);
}

/// A member that the text lacks keeps its default, and one that T lacks is ignored. Each struct's `AfterRead` runs.
/// Throws when the text is malformed or a member has the wrong type.
template <class T>
T FromJson(std::string_view text) {
    T record;
    detail::FromJson(text, TypeOf<T>(), &record);
    return record;
}
